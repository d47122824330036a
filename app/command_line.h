#pragma once

#include <CLI/CLI.hpp>

#include <iostream>

namespace app {

/// Reads the flags, runs `program` and gives the exit status. What goes wrong is told in one line.
template <class Program>
int run_program(CLI::App& flags, int count, char** arguments, Program&& program) {
    constexpr int failed = 1;
    constexpr int misused = 2;
    try {
        flags.parse(count, arguments);
        program();
        return 0;
    } catch (const CLI::Success& request_for_help) {
        return flags.exit(request_for_help);
    } catch (const CLI::ParseError& error) {
        std::cerr << flags.get_name() << ": " << error.what() << " (see --help)\n";
        return misused;
    } catch (const std::exception& failure) {
        std::cerr << flags.get_name() << ": " << failure.what() << '\n';
        return failed;
    }
}

}  // namespace app
