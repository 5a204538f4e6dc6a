/*
 * Creates a uniquely named directory under the system's temporary path, lets tests write, read and
 * list files in it, and removes it with all its contents on destruction.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>

namespace drills {

/// An empty directory that goes away with its owner.
class scratch_directory {
public:
    scratch_directory() {
        // mkdtemp overwrites the six X's in place, so the name must be a writable string.
        std::string name = std::filesystem::temp_directory_path() / "drills-XXXXXX";
        if (mkdtemp(name.data()) == nullptr) {
            throw std::runtime_error("cannot make " + name);
        }
        path_ = name;
    }
    // A copy would remove the directory while the other object still uses it.
    scratch_directory(const scratch_directory&) = delete;
    scratch_directory& operator=(const scratch_directory&) = delete;
    ~scratch_directory() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }

    const std::filesystem::path& path() const { return path_; }

    std::string read(const std::string& name) const {
        std::ostringstream text;
        // A missing file reads as an empty text.
        text << std::ifstream(path_ / name).rdbuf();
        return text.str();
    }

    void write(const std::string& name, const std::string& text) const { std::ofstream(path_ / name) << text; }

    // The set is sorted, so the order in which the directory lists its entries does not matter.
    std::set<std::string> names() const {
        std::set<std::string> found;
        for (const auto& entry : std::filesystem::directory_iterator(path_)) {
            found.insert(entry.path().filename());
        }
        return found;
    }

private:
    std::filesystem::path path_;
};

}  // namespace drills
