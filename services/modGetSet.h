#pragma once

#include <QString>

#include <array>

// The game's only road to its persistent settings: a per-user INI file
// (<XDG config folder>/Tessary/Tessary.ini) with the sections Options,
// ScreenPos and Data. Callers pass a key path whose prefix picks the section:
// "ScreenPos/<key>", "Data/<key>", anything else is a key of Options.

struct SettingsKey {
    QString section;
    QString key;
    bool operator==(const SettingsKey&) const = default;
};

// Splits a key path: "ScreenPos/" and then "Data/" prefixes are matched
// case-sensitively and only one of them is removed.
SettingsKey SplitKey(const QString& keyPath);

// Reads a setting. The value comes back in lower case unless flag is exactly
// "KeepCaps". An absent or empty value gives the default, and a non-empty
// default is stored (in the caller's case) on that first use.
QString GetSet(const QString& keyPath, const QString& defaultValue, const QString& flag);

// Stores a value exactly as given. The file is replaced atomically before
// this returns; a store that cannot be written is ignored.
void SaveSet(const QString& keyPath, const QString& value);

// The INI file behind the store.
QString SettingsFilePath();

// Every key the game uses, with the default its reader passes and the flag
// of the read. The window position's default is computed by its reader from
// the display and window sizes, so it has none here.
struct SettingDefinition {
    const char* keyPath;
    const char* defaultValue; // nullptr: computed by the reader
    const char* flag;
};

namespace Setting {
inline constexpr SettingDefinition ShowOptions{"ShowOptions", "True", ""};
inline constexpr SettingDefinition LastHelpPage{"LastHelpPage", "0", ""};
inline constexpr SettingDefinition Clickring{"Clickring", "1", ""};
inline constexpr SettingDefinition Skin{"Skin", "1", ""};
inline constexpr SettingDefinition Sounds{"Sounds", "1", ""};
inline constexpr SettingDefinition Volume{"Volume", "75", ""};
inline constexpr SettingDefinition ScreenPosLeft{"ScreenPos/Left", nullptr, ""};
inline constexpr SettingDefinition ScreenPosTop{"ScreenPos/Top", nullptr, ""};
inline constexpr SettingDefinition ScreenPosMaximized{"ScreenPos/Maximized", "False", ""};
inline constexpr std::array<SettingDefinition, 10> HighScoreRows{{
    {"Data/0", "1250,bombastic", "KeepCaps"},
    {"Data/1", "12000,funkalicious", "KeepCaps"},
    {"Data/2", "4500,shikamoo", "KeepCaps"},
    {"Data/3", "", "KeepCaps"},
    {"Data/4", "", "KeepCaps"},
    {"Data/5", "", "KeepCaps"},
    {"Data/6", "", "KeepCaps"},
    {"Data/7", "", "KeepCaps"},
    {"Data/8", "", "KeepCaps"},
    {"Data/9", "", "KeepCaps"},
}};
inline constexpr SettingDefinition LastSavedName{"Data/LastSavedName", "", "KeepCaps"};
} // namespace Setting

// GetSet with the definition's own default and flag; for the computed
// defaults the caller passes its own.
QString GetSet(const SettingDefinition& setting);
QString GetSet(const SettingDefinition& setting, const QString& computedDefault);
