find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(CLI11 REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)

pkg_check_modules(SYSTEM REQUIRED IMPORTED_TARGET
                  sdl2 glesv2 pangocairo openal sqlite3 pugixml bullet libdeflate)
# Only its header: the time server opens the library when it is first asked.
pkg_check_modules(CURL REQUIRED libcurl)
pkg_check_modules(RSVG REQUIRED IMPORTED_TARGET librsvg-2.0)
find_library(RECAST Recast REQUIRED)
find_library(DETOUR Detour REQUIRED)
find_library(DETOUR_CROWD DetourCrowd REQUIRED)

# What only platform/ and tools/ may use.
add_library(system_libraries INTERFACE)
target_link_libraries(system_libraries INTERFACE PkgConfig::SYSTEM ${RECAST} ${DETOUR}
                                                 ${DETOUR_CROWD} Threads::Threads ${CMAKE_DL_LIBS})
target_include_directories(system_libraries SYSTEM INTERFACE ${CURL_INCLUDE_DIRS})
