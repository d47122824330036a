# Makes the library of one code folder from every source file in it.
#
# A folder publishes an include directory that holds nothing but a link to itself, so including a
# folder that is not among its USES does not compile.
function(add_folder name)
    cmake_parse_arguments(FOLDER "" "" "USES;PRIVATE" ${ARGN})
    set(folder ${CMAKE_SOURCE_DIR}/${name})
    set(includes ${CMAKE_BINARY_DIR}/include/${name})
    file(MAKE_DIRECTORY ${includes})
    file(CREATE_LINK ${folder} ${includes}/${name} SYMBOLIC)

    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${includes})
    target_link_libraries(${name} PUBLIC ${FOLDER_USES} PRIVATE ${FOLDER_PRIVATE})
endfunction()
