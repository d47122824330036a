#pragma once

#include <CLI/CLI.hpp>

#include <iostream>

namespace app {

/// Runs `program`, which declares and parses the flags it is handed, and gives the exit status.
/// What goes wrong is told in one line.
template <class Program>
int run_program(const char* name, Program&& program) {
    constexpr int failed = 1;
    constexpr int misused = 2;
    try {
        CLI::App flags{"", name};
        try {
            program(flags);
            return 0;
        } catch (const CLI::Success& request_for_help) {
            return flags.exit(request_for_help);
        }
    } catch (const CLI::ParseError& error) {
        std::cerr << name << ": " << error.what() << " (see --help)\n";
        return misused;
    } catch (const std::exception& failure) {
        std::cerr << name << ": " << failure.what() << '\n';
        return failed;
    }
}

}  // namespace app
