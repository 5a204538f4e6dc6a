#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>

namespace drills {

/// Where a program's small data files live.
class disk {
public:
    disk() = default;
    disk(const disk&) = delete;
    disk& operator=(const disk&) = delete;
    virtual ~disk() = default;

    /// The start of a file, enough for a line or two; nothing if it cannot be read.
    virtual std::optional<std::string> read(const std::string& name) = 0;
    /// Gives a file a new text, or leaves it the old one. Its mode, its owner and the links to it stay.
    virtual std::error_code replace(const std::string& name, std::string_view text) = 0;
    /// Adds all of the text to a file, or none of it.
    virtual std::error_code append(const std::string& name, std::string_view text) = 0;
};

class directory_disk final : public disk {
public:
    explicit directory_disk(std::filesystem::path directory) : directory_(std::move(directory)) {}

    std::optional<std::string> read(const std::string& name) override;
    std::error_code replace(const std::string& name, std::string_view text) override;
    std::error_code append(const std::string& name, std::string_view text) override;

private:
    /// For a file that no new one can stand in for. If the write fails, the old text is put back.
    std::error_code write_in_place(const std::string& name, std::string_view text);

    std::filesystem::path directory_;
};

}  // namespace drills
