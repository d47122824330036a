/*
 * Turns each recipe under the sound folder into a job that bakes it to a WAV file, with one set of
 * voices shared by all.
 */
#include "bake/sounds/sound_step.h"

#include "bake/files.h"
#include "bake/sounds/mixer.h"

namespace bake {

namespace fs = std::filesystem;

std::vector<Job> sound_jobs(const fs::path& data_folder) {
    const fs::path folder = data_folder / "sound";
    const fs::path voices_file = folder / "_voices.sound";
    const std::string voices = fs::exists(voices_file) ? read_file(voices_file) : "";
    const Recipe shared = read_recipe(voices, voices_file.string());

    std::vector<Job> jobs;
    for (const fs::path& source : find_sources(folder, ".sound")) {
        Job job{.source = source, .output = "sound/" + resource_path(source, folder) + ".wav"};
        // The shared voices count as an input of each job, as a change to them can alter any
        // sound.
        job.inputs.add(voices).add_file(source);
        // Captures copies, since the job runs after this function has returned.
        job.make = [source, shared](const fs::path& file) {
            const Recipe recipe = read_recipe(read_file(source), source.string(), shared);
            write_file(file, wav_bytes(mix(recipe)));
        };
        jobs.push_back(std::move(job));
    }
    return jobs;
}

}  // namespace bake
