// Small values that outlive a run, kept by key in one file. Safe to use from any thread.
#pragma once

#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <variant>

namespace sunny {

class SettingsStore {
public:
    /// A missing or corrupt file gives an empty store. With an empty path nothing is read or written.
    explicit SettingsStore(std::string filePath = {});
    ~SettingsStore();

    bool getBool(std::string_view key, bool fallback = {}) const;
    int getInt(std::string_view key, int fallback = {}) const;
    float getFloat(std::string_view key, float fallback = {}) const;

    void setBool(std::string_view key, bool value);
    void setInt(std::string_view key, int value);
    void setFloat(std::string_view key, float value);

    /// Replaces the file in one step, if anything has changed. A failure is logged and tried again at the next flush.
    void flush();

private:
    using Value = std::variant<bool, int, float>;
    using Values = std::map<std::string, Value, std::less<>>;

    template <typename T>
    T get(std::string_view key, T fallback) const;
    void set(std::string_view key, Value value);
    void load();

    std::string path;
    mutable std::mutex mutex;
    Values values;
    Values valuesOnDisk;
    bool lastWriteFailed = false;
};

} // namespace sunny
