/*
 * Parses the command line, then either draws a preview sheet and stops, or bakes the steps' jobs
 * and reports the outcome. Errors gathered by the bake are printed one by one, while an exception
 * that escapes ends in the handler around main; both lead to exit code 1.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>

#include "bake/models/preview.h"
#include "bake/runner.h"
#include "bake/sheets/contact_sheets.h"

int main(int argc, char** argv) try {
    const std::filesystem::path project = PRISMBOUND_SOURCE_FOLDER;
    // These paths are defaults: an option that is not given leaves its folder as set here.
    bake::Folders folders{project / "data", PRISMBOUND_ASSETS_FOLDER, project / "tools/bake"};

    CLI::App flags("Bakes Prismbound's pictures and sounds, redoing only what changed.");
    flags.add_option("--data", folders.data, "The folder of sources");
    flags.add_option("--assets", folders.assets, "The folder to bake into");
    bake::Preview preview;
    flags.add_option("--preview", preview.models, "Draw these models instead of baking");
    flags.add_option("--clip", preview.clip, "Draw this clip of each model as a film strip");
    flags.add_option("--out", preview.file, "The PNG that the preview writes");
    std::filesystem::path sheets;
    flags.add_option("--sheets", sheets, "Also write contact sheets into this folder");
    CLI11_PARSE(flags, argc, argv);

    // Returns before the bake, so --sheets has no effect together with --preview.
    if (!preview.models.empty()) {
        bake::write_preview(preview, folders.data);
        return 0;
    }

    const bake::Report report = bake::run(bake::all_steps(), folders);
    for (const std::string& error : report.errors) {
        fmt::print(stderr, "error: {}\n", error);
    }
    if (report.made > 0 || report.removed > 0) {
        fmt::print("Baked {} files, removed {}\n", report.made, report.removed);
    }
    // Runs even when some jobs failed; the errors still decide the exit code.
    if (!sheets.empty()) {
        bake::write_contact_sheets(folders, sheets);
    }
    return report.errors.empty() ? 0 : 1;
} catch (const std::exception& error) {
    fmt::print(stderr, "error: {}\n", error.what());
    return 1;
}
