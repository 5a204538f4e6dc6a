#include "platform/disk.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <tuple>

#include "platform/descriptor.h"

namespace drills {
namespace {

constexpr mode_t as_umask_allows = 0666;

std::error_code last_error() {
    return {errno, std::generic_category()};
}

/// A full disk may show only when the data is flushed, so that is part of writing.
std::error_code write_all(const descriptor& file, std::string_view text) {
    while (!text.empty()) {
        const ssize_t written = write(file.get(), text.data(), text.size());
        if (written < 0) {
            return last_error();
        }
        text.remove_prefix(static_cast<std::size_t>(written));
    }
    const bool flushed = fsync(file.get()) == 0 || errno == EINVAL;  // EINVAL: a device, with nothing to flush
    return flushed ? std::error_code{} : last_error();
}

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
    const std::filesystem::path draft = directory_ / ("." + name + "." + std::to_string(getpid()));
    unlink(draft.c_str());
    const descriptor file(open(draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, as_umask_allows));
    std::error_code error = file.is_open() ? write_all(file, text) : last_error();
    if (!error && std::rename(draft.c_str(), (directory_ / name).c_str()) != 0) {
        error = last_error();
    }
    if (error) {
        unlink(draft.c_str());
    }
    return error;
}

std::error_code directory_disk::append(const std::string& name, std::string_view text) {
    const descriptor file(
        open((directory_ / name).c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, as_umask_allows));
    if (!file.is_open()) {
        return last_error();
    }
    const off_t old_end = lseek(file.get(), 0, SEEK_END);
    const std::error_code error = write_all(file, text);
    if (error && old_end >= 0) {
        std::ignore = ftruncate(file.get(), old_end);  // half a line would spoil the next one too
    }
    return error;
}

}  // namespace drills
