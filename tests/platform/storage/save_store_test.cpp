/*
 * Tests the save file through real files, real processes and a real write limit. Values are set in
 * memory and reach the disk with commit(), so most tests commit, open the file again with a new
 * store and compare. Only one store may have a file open, which is why each is closed by a block,
 * reset() or emplace() before the next opens it. Trouble with the file is reported through
 * take_notice(), which hands out a notice once.
 */
#include "platform/storage/save_store.h"

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <csignal>

#include "platform/failure.h"
#include "platform/resources/resources.h"
#include "support/temporary_folder.h"

namespace platform {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr Key<int> Gold{"Gold"};
constexpr Key<std::string> Hero{"Hero"};

/// While it lives, no file of this process can be written to.
class FullDisk {
public:
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &usual_);
        // The hard limit is kept, because an ordinary process could not raise it again and the
        // destructor would fail to restore the usual one.
        const rlimit nothing{0, usual_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &nothing);
    }
    // The limit goes back up before the signal regains its handler, the reverse of the order in
    // which they were set.
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &usual_);
        std::signal(SIGXFSZ, usual_handler_);
    }

private:
    // Member initialisers run before the constructor's body, so the signal is already ignored when
    // the limit falls to zero. Otherwise the first write would kill the process instead of
    // returning an error.
    void (*usual_handler_)(int) = std::signal(SIGXFSZ, SIG_IGN);
    rlimit usual_{};
};

struct SaveOnDisk : testing::Test {
    test::TemporaryFolder folder;
    std::filesystem::path file = folder.path() / "save.db";

    std::string content(const char* name) { return ResourceFile{folder.path() / name}.read(); }
};

TEST_F(SaveOnDisk, CommittedValuesOfEveryTypeComeBack) {
    // The values include a number beyond 32 bits, text with a quote and letters outside ASCII, an
    // empty text, and a time with a fraction of a second.
    const std::vector<SavedValue> values{-5,
                                         std::int64_t{1} << 40,
                                         true,
                                         std::string{"바보'; --"},
                                         std::string{},
                                         DateTime{2027, 1, 4} + Ticks{7}};
    {
        SaveStore save{file};
        for (int index = 0; const SavedValue& value : values) {
            save.set_value(KeyName{"Value_", index++}.name(), value);
        }
        save.set(Hero, "gone");
        save.commit();
        // An erased key must stay away after reopening, just like Gold below, which is set but not
        // committed. Either of them would add a seventh entry to the six expected.
        save.erase(Hero.name());
        save.commit();
        save.set(Gold, 1);
    }
    SaveStore save{file};
    std::vector<SavedValue> found;
    for (const std::string& name : save.names()) {
        found.push_back(*save.find(name));
    }
    EXPECT_TRUE(found == values);
    EXPECT_FALSE(save.take_notice());
}

TEST(SaveStore, AnUnchangedValueIsNoChangeAndABadReadNamesItsKey) {
    SaveStore save;
    save.set(Gold, 3);
    save.commit();
    const auto revision = save.revision();
    // Setting the same value again changes nothing, so the next commit has nothing to write and is
    // not counted.
    save.set(Gold, 3);
    save.commit();
    EXPECT_EQ(save.revision(), revision);
    EXPECT_EQ(save.commit_count(), 1);

    EXPECT_THAT(
        [&] {
            save.get(Key<int>{"Pet_4", "_Own"});
        },
        ThrowsMessage<Failure>(HasSubstr("\"Pet_4_Own\"")));
    // The default covers only an absent key; a value of another type is an error even here.
    EXPECT_THAT([&] { save.get_or(Key<bool>{"Gold"}, false); },
                ThrowsMessage<Failure>(HasSubstr("\"Gold\" holds a whole number")));
    // The two parts make a name of 74 characters, which is too long for a key.
    EXPECT_THROW((Key<int>{std::string(70, 'x'), "_Own"}), Failure);
}

TEST_F(SaveOnDisk, AKilledProcessLeavesWholeFramesOnly) {
    constexpr int keys_a_frame = 300;
    int frames = 0;
    // At least 40 rounds are played, and up to 400 if fewer than 20 frames have reached the file
    // by then, as on a slow machine.
    for (int round = 0; round < 40 || (frames < 20 && round < 400); ++round) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The child never leaves this loop. Each pass adds one to all 300 counters and then
            // commits, so a whole frame leaves them all equal, and a mixture would betray half a
            // frame.
            for (SaveStore save{file};; save.commit()) {
                for (int index = 0; index < keys_a_frame; ++index) {
                    const Key<int> key{"Count_", index};
                    save.set(key, save.get_or(key, 0) + 1);
                }
            }
        }
        // The delay grows by 0.4 milliseconds a round, from 0 to 15.6 over the first 40, so that
        // the kill lands at different points of the work.
        usleep(round * 400);
        kill(child, SIGKILL);
        // The child must be gone before the store below opens the same file.
        waitpid(child, nullptr, 0);

        SaveStore save{file};
        // A write cut short by the kill does not count as damage, and no frame seen in an earlier
        // round may be lost.
        ASSERT_FALSE(save.take_notice());
        ASSERT_GE(save.get_or(Key<int>{"Count_0"}, 0), frames);
        frames = save.get_or(Key<int>{"Count_0"}, 0);
        for (int index = 0; index < keys_a_frame; ++index) {
            ASSERT_EQ(save.get_or(Key<int>{"Count_", index}, 0), frames) << "round " << round;
        }
    }
    EXPECT_GE(frames, 20);
}

TEST_F(SaveOnDisk, EveryDamagedFileIsKeptAsItWasAndThePlayerIsTold) {
    {
        SaveStore save{file};
        save.set(Hero, "Character_7");
        save.commit();
    }
    const std::string sound = content("save.db");
    std::string altered = sound;
    // One changed letter leaves the length and the layout as they were, so only a check of the
    // content can notice it. This relies on the text standing in the file as it is.
    altered[altered.find("Character_7")] = 'K';
    // The refuges are numbered in the order in which the damage is met, so the rows cannot change
    // places.
    const std::pair<const char*, std::string> cases[] = {
        {"save.db.damaged-1", std::string(5000, 'x')},
        {"save.db.damaged-2", sound.substr(0, sound.size() / 2)},
        {"save.db.damaged-3", altered},
    };
    for (const auto& [refuge, damaged] : cases) {
        folder.write("save.db", damaged);
        SaveStore save{file};
        EXPECT_EQ(save.take_notice(), "Save_Damaged") << refuge;
        // Nothing is salvaged from a damaged file; the store starts empty and can be written to
        // again.
        EXPECT_FALSE(save.has(Hero));
        save.set(Gold, 1);
        save.commit();
        EXPECT_FALSE(save.take_notice());
    }
    // The check waits until all three are done, so that a later refuge overwriting an earlier one
    // would be caught.
    for (const auto& [refuge, damaged] : cases) {
        EXPECT_TRUE(content(refuge) == damaged) << refuge;
    }
}

TEST_F(SaveOnDisk, AFullDiskIsReportedOnceAndTheWriteIsTriedAgain) {
    std::optional<SaveStore> save{std::in_place, file};
    const auto run_frames = [&] {
        for (int frame = 0; frame < 700; ++frame) {
            save->commit();
        }
    };
    save->set(Gold, 1);
    save->commit();
    {
        const FullDisk full;
        // This change never reaches the disk: the store is destroyed while writing is still
        // impossible, so the reopened file holds 1.
        save->set(Gold, 2);
        run_frames();
        EXPECT_EQ(save->take_notice(), "Save_WriteFailed");
        EXPECT_FALSE(save->take_notice());
        save.reset();
    }
    EXPECT_EQ(save.emplace(file).get(Gold), 1);
    {
        const FullDisk full;
        save->set(Gold, 3);
        run_frames();
    }
    // Nothing new is set, so the 3 can arrive only by the store trying its failed write again.
    // That makes one successful commit, and the remaining calls have nothing to write.
    run_frames();
    EXPECT_EQ(save->commit_count(), 1);
    EXPECT_EQ(save.emplace(file).get(Gold), 3);
}

TEST_F(SaveOnDisk, ASecondCopyIsRefused) {
    const SaveStore first{file};
    EXPECT_THAT([&] { SaveStore{file}; }, ThrowsMessage<Failure>(HasSubstr("another copy")));
}

}  // namespace
}  // namespace platform
