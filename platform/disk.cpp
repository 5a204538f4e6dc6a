#include "platform/disk.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <tuple>

#include "platform/descriptor.h"

namespace drills {
namespace {

using std::filesystem::path;

constexpr mode_t as_umask_allows = 0666;

std::error_code last_error() {
    return {errno, std::generic_category()};
}

/// Never waits for a pipe's reader. Creating is a second try, because in a sticky directory the mere wish to create
/// can be refused if the file is someone else's.
descriptor open_for_writing(const path& name, int more_flags = 0) {
    const int flags = O_WRONLY | O_NONBLOCK | O_CLOEXEC | more_flags;
    const int found = open(name.c_str(), flags);
    return descriptor(found < 0 && errno == ENOENT ? open(name.c_str(), flags | O_CREAT, as_umask_allows) : found);
}

std::error_code write_all(const descriptor& file, std::string_view text) {
    while (!text.empty()) {
        const ssize_t written = write(file.get(), text.data(), text.size());
        if (written < 0) {
            return last_error();
        }
        text.remove_prefix(static_cast<std::size_t>(written));
    }
    return {};
}

/// A full disk may show only when the data is flushed, so that is part of writing.
std::error_code flush(const descriptor& file) {
    const bool flushed = fsync(file.get()) == 0 || errno == EINVAL;  // EINVAL: a device, with nothing to flush
    return flushed ? std::error_code{} : last_error();
}

std::error_code write_and_flush(const descriptor& file, std::string_view text) {
    const std::error_code error = write_all(file, text);
    return error ? error : flush(file);
}

/// The rest of the old text is cut off only once the new one is in, so a refused write costs nothing.
std::error_code overwrite(const descriptor& file, std::string_view text) {
    lseek(file.get(), 0, SEEK_SET);
    if (const std::error_code error = write_all(file, text)) {
        return error;
    }
    const bool cut = ftruncate(file.get(), std::ssize(text)) == 0 || errno == EINVAL;  // a device again
    return cut ? flush(file) : last_error();
}

/// A new file that can take the place of another in one step, so that not even a power cut leaves half a text.
class draft {
public:
    explicit draft(const path& original)
        : original_(original),
          name_(original.parent_path() / ("." + original.filename().string() + "." + std::to_string(getpid()))),
          file_(create(name_)) {}
    ~draft() { unlink(name_.c_str()); }

    /// Takes on the original's owner and mode. False if it cannot, or if the original is not a plain, writable file
    /// with a single name.
    bool pass_for_original() const {
        struct stat old {};
        if (lstat(original_.c_str(), &old) != 0) {
            return file_.is_open();
        }
        return S_ISREG(old.st_mode) && old.st_nlink == 1 && eaccess(original_.c_str(), W_OK) == 0 &&
               fchown(file_.get(), old.st_uid, old.st_gid) == 0 && fchmod(file_.get(), old.st_mode & ALLPERMS) == 0;
    }

    std::error_code write(std::string_view text) const { return write_and_flush(file_, text); }
    bool take_its_place() const { return std::rename(name_.c_str(), original_.c_str()) == 0; }

private:
    static descriptor create(const path& name) {
        unlink(name.c_str());
        return descriptor(open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, as_umask_allows));
    }

    path original_;
    path name_;
    descriptor file_;
};

}  // namespace

std::optional<std::string> directory_disk::read(const std::string& name) {
    const descriptor file(open((directory_ / name).c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    std::array<char, 4096> start{};
    const ssize_t length = file.is_open() ? ::read(file.get(), start.data(), start.size()) : -1;
    if (length < 0) {
        return std::nullopt;
    }
    return std::string(start.data(), static_cast<std::size_t>(length));
}

std::error_code directory_disk::replace(const std::string& name, std::string_view text) {
    if (const draft fresh(directory_ / name); fresh.pass_for_original()) {
        const std::error_code error = fresh.write(text);
        if (error || fresh.take_its_place()) {
            return error;
        }
    }
    return write_in_place(name, text);
}

std::error_code directory_disk::write_in_place(const std::string& name, std::string_view text) {
    const std::optional<std::string> old_text = read(name);
    const descriptor file = open_for_writing(directory_ / name);
    if (!file.is_open()) {
        return last_error();
    }
    const std::error_code error = overwrite(file, text);
    if (error && old_text) {
        overwrite(file, *old_text);
    }
    return error;
}

std::error_code directory_disk::append(const std::string& name, std::string_view text) {
    const descriptor file = open_for_writing(directory_ / name, O_APPEND);
    if (!file.is_open()) {
        return last_error();
    }
    const off_t old_end = lseek(file.get(), 0, SEEK_END);
    const std::error_code error = write_and_flush(file, text);
    if (error && old_end >= 0) {
        std::ignore = ftruncate(file.get(), old_end);  // half a line would spoil the next one too
    }
    return error;
}

}  // namespace drills
