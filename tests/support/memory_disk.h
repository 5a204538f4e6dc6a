/*
 * Keeps files as strings in a map and refuses writes to chosen names, so code that needs a disk
 * can be tested without one.
 */
#pragma once

#include <map>
#include <set>
#include <string>

#include "platform/disk.h"

namespace drills {

class memory_disk final : public disk {
public:
    std::map<std::string, std::string> texts;
    /// The files that there is no room for.
    std::set<std::string> unwritable;

    std::optional<std::string> read(const std::string& name) override {
        // Indexing alone would create an empty entry for an absent name.
        return texts.contains(name) ? std::optional(texts[name]) : std::nullopt;
    }

    std::error_code replace(const std::string& name, std::string_view text) override {
        if (unwritable.contains(name)) {
            return std::make_error_code(std::errc::no_space_on_device);
        }
        texts[name] = text;
        return {};
    }

    std::error_code append(const std::string& name, std::string_view text) override {
        // Going through replace makes unwritable names refuse appends too, with their text
        // unchanged.
        return replace(name, read(name).value_or("") + std::string(text));
    }
};

}  // namespace drills
