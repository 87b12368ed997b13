/*
 * Keeps booleans, integers and floats in a map and mirrors them in a JSON file. The constructor
 * loads the file and notes what the disk holds; the setters change only the map, and flush writes
 * the whole map if it differs from that note. The destructor flushes too. get, set and flush share
 * one mutex, while load takes no lock because only the constructor calls it.
 */
#include "platform/storage/settings_store.h"

#include "platform/log.h"

#include <nlohmann/json.hpp>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <limits>

#include <unistd.h>

namespace sunny {
namespace {

namespace fs = std::filesystem;

template <typename T>
bool fitsIn(double number)
{
    // lowest, not min: for float, min is the smallest positive normal number and would turn away
    // zero and negative values.
    return number >= std::numeric_limits<T>::lowest() && number <= std::numeric_limits<T>::max();
}

bool writeToDisk(const fs::path& path, const std::string& text)
{
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        return false;
    // The order matters: fflush hands the buffered bytes to the system and fsync sends them to the
    // disk, so the rename that follows does not put a half-written file in place.
    const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size() && std::fflush(file) == 0 &&
                         fsync(fileno(file)) == 0;
    // fclose stands first so that the file is closed even when writing failed.
    return std::fclose(file) == 0 && written;
}

bool replaceFile(const fs::path& path, const std::string& text)
{
    std::error_code error;
    fs::create_directories(path.parent_path(), error);

    // The process id keeps two running copies of the game out of each other's draft.
    const fs::path draft = path.string() + "." + std::to_string(getpid()) + ".tmp";
    if (writeToDisk(draft, text)) {
        // The draft lies in the same folder, so the rename swaps the file in one step and a reader
        // finds either the old text or the new.
        fs::rename(draft, path, error);
        if (!error)
            return true;
    }
    fs::remove(draft, error);
    return false;
}

} // namespace

SettingsStore::SettingsStore(std::string filePath) : path(std::move(filePath))
{
    load();
    valuesOnDisk = values;
}

SettingsStore::~SettingsStore()
{
    flush();
}

void SettingsStore::load()
{
    std::error_code error;
    if (!fs::is_regular_file(path, error))
        return;

    // With exceptions off, a text that cannot be parsed gives a discarded value, which is not an
    // object and so takes the branch below.
    const auto document = nlohmann::json::parse(std::ifstream(path), nullptr, false);
    if (!document.is_object()) {
        logError("The settings file " + path + " is damaged; using the defaults");
        return;
    }
    // A value of another kind or out of range is skipped and later reads as the fallback;
    // 3000000000, for one, does not fit an int.
    for (const auto& [key, value] : document.items()) {
        if (value.is_boolean())
            values[key] = value.get<bool>();
        else if (value.is_number_integer() && fitsIn<int>(value.get<double>()))
            values[key] = value.get<int>();
        else if (value.is_number_float() && fitsIn<float>(value.get<double>()))
            values[key] = value.get<float>();
    }
}

template <typename T>
T SettingsStore::get(std::string_view key, T fallback) const
{
    const std::lock_guard lock(mutex);
    const auto entry = values.find(key);
    // The stored type must match exactly: a value set as an int and read with getFloat gives the
    // fallback.
    const T* value = entry == values.end() ? nullptr : std::get_if<T>(&entry->second);
    return value ? *value : fallback;
}

void SettingsStore::set(std::string_view key, Value value)
{
    const std::lock_guard lock(mutex);
    values.insert_or_assign(std::string(key), value);
}

bool SettingsStore::getBool(std::string_view key, bool fallback) const
{
    return get(key, fallback);
}

int SettingsStore::getInt(std::string_view key, int fallback) const
{
    return get(key, fallback);
}

float SettingsStore::getFloat(std::string_view key, float fallback) const
{
    return get(key, fallback);
}

void SettingsStore::setBool(std::string_view key, bool value)
{
    set(key, value);
}

void SettingsStore::setInt(std::string_view key, int value)
{
    set(key, value);
}

void SettingsStore::setFloat(std::string_view key, float value)
{
    set(key, value);
}

void SettingsStore::flush()
{
    const std::lock_guard lock(mutex);
    if (path.empty() || values == valuesOnDisk)
        return;

    auto document = nlohmann::json::object();
    for (const auto& entry : values)
        std::visit([&](auto value) { document[entry.first] = value; }, entry.second);

    const bool saved = replaceFile(path, document.dump(2) + '\n');
    // valuesOnDisk changes only after a successful write, so a failed one still counts as a
    // difference at the next flush. lastWriteFailed keeps a run of failures to one log line.
    if (saved)
        valuesOnDisk = values;
    else if (!lastWriteFailed)
        logError("Cannot save the settings to " + path);
    lastWriteFailed = !saved;
}

} // namespace sunny
