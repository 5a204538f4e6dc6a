/*
 * Exercises directory_disk on real files: replacing, appending, links, writes that fail and
 * permissions. Two guards change the state of the whole process for one scope, the file size limit
 * or the effective user, and put it back on destruction. Calls under test are made inside such a
 * scope, and the files are inspected after it, when neither restriction applies.
 */
#include "platform/disk.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>

#include "tests/support/scratch_directory.h"

namespace drills {
namespace {

/// While it lives, no file of this process grows beyond a few bytes: a disk that fills up in mid-write.
class nearly_full_disk {
public:
    // By default SIGXFSZ ends the process; once it is ignored, a write beyond the limit fails with
    // an error code instead.
    explicit nearly_full_disk(rlim_t bytes) : old_handler_(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &old_limit_);
        // Only the soft limit drops. Keeping the hard limit lets the destructor raise it again
        // without privileges.
        const rlimit limit{bytes, old_limit_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~nearly_full_disk() {
        // The limit is lifted before the handler returns, so no write can meet the old handler
        // under the low limit.
        setrlimit(RLIMIT_FSIZE, &old_limit_);
        std::signal(SIGXFSZ, old_handler_);
    }

private:
    void (*old_handler_)(int);
    rlimit old_limit_{};
};

constexpr uid_t student = 65534;

/// While it lives, permissions count even if the tests are run by root.
class ordinary_user {
public:
    // Root passes permission checks regardless of mode, so root becomes another user here. Only
    // the effective id changes, which lets the destructor switch back.
    ordinary_user() { EXPECT_TRUE(!is_root_ || seteuid(student) == 0); }
    ~ordinary_user() { EXPECT_TRUE(!is_root_ || seteuid(0) == 0); }

private:
    // Remembered from before the switch, because geteuid() would no longer answer 0 in the
    // destructor.
    bool is_root_ = geteuid() == 0;
};

std::tuple<mode_t, uid_t, gid_t> mode_and_owner_of(const std::filesystem::path& file) {
    struct stat facts {};
    stat(file.c_str(), &facts);
    return {facts.st_mode, facts.st_uid, facts.st_gid};
}

TEST(directory_disk, replaces_appends_and_reads) {
    const scratch_directory directory;
    directory_disk files(directory.path());
    EXPECT_EQ(files.read("rec"), std::nullopt);

    EXPECT_FALSE(files.replace("rec", "a longer text"));
    // The second text is shorter than the first, so a leftover tail of the old one would show.
    EXPECT_FALSE(files.replace("rec", "short"));
    EXPECT_FALSE(files.append("record", "one\n"));
    EXPECT_FALSE(files.append("record", "two\n"));

    EXPECT_EQ(files.read("rec"), "short");
    EXPECT_EQ(files.read("record"), "one\ntwo\n");
    EXPECT_THAT(directory.names(), testing::ElementsAre("rec", "record"));
}

TEST(directory_disk, a_write_that_fails_halfway_is_reported_and_changes_nothing) {
    const scratch_directory directory;
    directory.write("rec", "old");
    directory.write("record", "one\n");
    std::filesystem::create_symlink("rec", directory.path() / "link");
    directory_disk files(directory.path());
    // The codes are checked after the scope, since the limit would also cut short any test output
    // that goes to a file.
    std::error_code replacing;
    std::error_code through_link;
    std::error_code appending;
    {
        // Six bytes hold "old" and "one\n", but not the 16 of the new text. The append needs 4 + 4
        // = 8, so it can fail after two bytes have gone in, and those must disappear again.
        const nearly_full_disk full(6);
        replacing = files.replace("rec", "new and too long");
        through_link = files.replace("link", "new and too long");
        appending = files.append("record", "two\n");
    }
    EXPECT_EQ(replacing, std::errc::file_too_large);
    EXPECT_EQ(through_link, std::errc::file_too_large);
    EXPECT_EQ(appending, std::errc::file_too_large);
    EXPECT_EQ(directory.read("rec"), "old");
    EXPECT_EQ(directory.read("record"), "one\n");
    EXPECT_THAT(directory.names(), testing::ElementsAre("link", "rec", "record"));
}

TEST(directory_disk, a_link_stays_and_its_target_is_written) {
    const scratch_directory directory;
    directory_disk files(directory.path());
    std::filesystem::create_symlink("target", directory.path() / "rec");
    // In the first round the link points to nothing and the target has to be created; in the
    // second the target exists and is longer than the new text.
    for (const std::string text : {"there was no target yet", "short"}) {
        EXPECT_FALSE(files.replace("rec", text));
        EXPECT_EQ(directory.read("target"), text);
    }
    // Both names share one file. Putting a new file in place of "twin" would leave "short" in
    // "target".
    std::filesystem::create_hard_link(directory.path() / "target", directory.path() / "twin");
    EXPECT_FALSE(files.replace("twin", "both"));
    EXPECT_EQ(directory.read("target"), "both");
}

TEST(directory_disk, a_file_is_written_if_its_own_mode_allows_and_keeps_its_mode_and_owner) {
    struct situation {
        mode_t directory_mode;
        mode_t file_mode;
        /// Only root can give a file away; for anyone else it is always their own.
        uid_t owner;
        bool saved;
    };
    // The file's own mode decides: 0444 is refused even in an open directory, while 0644 is
    // written even in a 0555 directory, where no second file can be created. In the 01777
    // directory the sticky bit keeps a student from renaming over a file that belongs to someone
    // else.
    const situation cases[] = {
        {0777, 0600, student, true},     {0777, 0444, student, false},     {0555, 0644, student, true},
        {0777, 0666, student - 1, true}, {01777, 0666, student - 1, true},
    };
    for (const situation& given : cases) {
        SCOPED_TRACE(testing::Message() << std::oct << given.file_mode << " in " << given.directory_mode);
        const scratch_directory directory;
        const std::filesystem::path rec = directory.path() / "rec";
        directory.write("rec", "the old place");
        // This fails for anyone but root, and the file then simply stays with the user who runs
        // the tests.
        std::ignore = chown(rec.c_str(), given.owner, getegid());
        chmod(rec.c_str(), given.file_mode);
        chmod(directory.path().c_str(), given.directory_mode);
        const auto before = mode_and_owner_of(rec);
        {
            const ordinary_user user;
            EXPECT_EQ(directory_disk(directory.path()).replace("rec", "new").value(), given.saved ? 0 : EACCES);
        }
        // The directory must be writable again, or an ordinary user could not remove the file when
        // the scratch directory goes away.
        chmod(directory.path().c_str(), 0700);
        EXPECT_EQ(directory.read("rec"), given.saved ? "new" : "the old place");
        EXPECT_EQ(mode_and_owner_of(rec), before);
        EXPECT_THAT(directory.names(), testing::ElementsAre("rec"));
    }
}

}  // namespace
}  // namespace drills
