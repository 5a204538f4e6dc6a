#include "platform/disk.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>

#include "tests/support/scratch_directory.h"

namespace drills {
namespace {

/// While it lives, no file of this process grows beyond a few bytes: a disk that fills up in mid-write.
class nearly_full_disk {
public:
    explicit nearly_full_disk(rlim_t bytes) : old_handler_(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &old_limit_);
        const rlimit limit{bytes, old_limit_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~nearly_full_disk() {
        setrlimit(RLIMIT_FSIZE, &old_limit_);
        std::signal(SIGXFSZ, old_handler_);
    }

private:
    void (*old_handler_)(int);
    rlimit old_limit_{};
};

TEST(directory_disk, replaces_appends_and_reads) {
    const scratch_directory directory;
    directory_disk files(directory.path());
    EXPECT_EQ(files.read("rec"), std::nullopt);

    EXPECT_FALSE(files.replace("rec", "a longer text"));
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
    directory_disk files(directory.path());
    std::error_code replacing;
    std::error_code appending;
    {
        const nearly_full_disk full(6);
        replacing = files.replace("rec", "new and too long");
        appending = files.append("record", "two\n");
    }
    EXPECT_EQ(replacing, std::errc::file_too_large);
    EXPECT_EQ(appending, std::errc::file_too_large);
    EXPECT_EQ(directory.read("rec"), "old");
    EXPECT_EQ(directory.read("record"), "one\n");
    EXPECT_THAT(directory.names(), testing::ElementsAre("rec", "record"));
}

}  // namespace
}  // namespace drills
