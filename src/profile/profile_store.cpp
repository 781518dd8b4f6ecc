// The settings and the ten user records of CGameApp, kept in the settings file.

#include "profile/profile_store.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "app/game_app.h"
#include "app/message_box.h"
#include "app/name_text.h"
#include "platform/settings_file.h"
#include "platform/settings_store.h"
#include "platform/system.h"
#include "profile/save_failure.h"

namespace profile {

std::string UserSection(int slot) {
    char section[32];
    std::snprintf(section, sizeof section, "UsersInfo\\UserInfo%02d", slot + 1);
    return section;
}

std::string PointName(int index) {
    return "Point" + std::to_string(index + 1);
}

int CountUsedRecords(const CUserInfo* users, int* firstUsed) {
    int used = 0;
    if (firstUsed) *firstUsed = -1;
    for (int slot = 0; slot < kUserCount; ++slot) {
        if (users[slot].IsEmpty()) continue;
        if (used++ == 0 && firstUsed) *firstUsed = slot;
    }
    return used;
}

namespace {

// A name as the entry field would have taken it: no control characters, cut at its limit.
std::string FittedName(const std::string& stored) {
    NameText field;
    field.Set(stored);
    return field.Text();
}

}  // namespace

void ReadUsers(const platform::SettingsStore& store, CUserInfo* users) {
    for (int slot = 0; slot < kUserCount; ++slot) {
        const std::string section = UserSection(slot);
        CUserInfo& user = users[slot];
        user.Clear();
        user.m_name = FittedName(store.GetString(section, "Name", ""));
        user.SetScene(store.GetInt(section, "Scene", 0));  // out of 0..5: stays 0
        for (int j = 0; j < 5; ++j) {
            const int stored = store.GetInt(section, PointName(j), 0);
            user.SetPoint(j, std::clamp(stored, -kPointLimit, kPointLimit));
        }
        user.m_record = store.GetInt(section, kRecordName, 0);
    }
}

}  // namespace profile

namespace {

using profile::kRecordName;
using profile::kSettingsSection;
using profile::kUserCount;
using profile::PointName;
using profile::UserSection;

constexpr int kDefaultVolume = 4;

constexpr int kHighestVolume = 7;

// Saves the store; a failure is said on stderr, with its errno in errorNumber (the old file
// stays as it was).
bool SaveStore(const platform::SettingsStore& store, const std::string& path,
               int* errorNumber = nullptr) {
    std::string error;
    if (store.Save(path, &error, errorNumber)) return true;
    std::fprintf(stderr, "dodoree: could not save %s (%s); the old file is kept\n", path.c_str(),
                 error.c_str());
    return false;
}

}  // namespace

void CGameApp::LoadProfile() {
    m_usersDirty = 0;
    const std::string path = platform::SettingsFilePath();
    platform::SettingsStore::FileState state;
    std::string error;
    const auto store = platform::SettingsStore::Load(path, &state, &error);
    if (state != platform::SettingsStore::FileState::kRead) {
        std::fprintf(stderr, "dodoree: %s cannot be read (%s); playing with the default settings\n",
                     path.c_str(), error.c_str());
    }

    // -1 stands for "never stored".
    m_movieOn = store.GetInt(kSettingsSection, "Movie", -1) != 0;
    const int playEasy = store.GetInt(kSettingsSection, "PlayEasy", -1);
    m_playEasy = playEasy != -1 && playEasy != 0;
    m_replayOn = store.GetInt(kSettingsSection, "Replay", -1) != 0;
    // A level no volume control can give (a damaged file) counts as never stored.
    const int volume = store.GetInt(kSettingsSection, "Volume", kDefaultVolume);
    m_volume = volume >= 0 && volume <= kHighestVolume ? volume : kDefaultVolume;

    profile::ReadUsers(store, m_users);
}

// Each save rewrites only its own values: the settings written at exit must not store (or
// drop) user records the child chose not to save.
void CGameApp::SaveSettings() {
    const std::string path = platform::SettingsFilePath();
    platform::SettingsStore store;
    if (!platform::LoadSettingsForSave(path, &store)) return;
    store.SetInt(kSettingsSection, "Movie", m_movieOn ? 1 : 0);
    store.SetInt(kSettingsSection, "PlayEasy", m_playEasy ? 1 : 0);
    store.SetInt(kSettingsSection, "Replay", m_replayOn ? 1 : 0);
    store.SetInt(kSettingsSection, "Volume", m_volume);
    SaveStore(store, path);
}

void CGameApp::SaveUsers() {
    const std::string path = platform::SettingsFilePath();
    platform::SettingsStore store;
    if (!platform::LoadSettingsForSave(path, &store)) {
        ShowPlainMessage(profile::SaveFailureText(0));
        return;
    }
    for (int slot = 0; slot < kUserCount; ++slot) {
        const std::string section = UserSection(slot);
        const CUserInfo& user = m_users[slot];
        store.SetString(section, "Name", user.m_name);
        store.SetInt(section, "Scene", user.m_scene);
        for (int j = 0; j < 5; ++j) store.SetInt(section, PointName(j), user.GetPoint(j));
        // Only a slot refilled since the count began has one: older profiles stay as they were.
        if (user.m_record != 0) store.SetInt(section, kRecordName, user.m_record);
    }
    // Still dirty when the file could not be replaced: the child is told why, and asked again
    // on leaving.
    int errorNumber = 0;
    if (SaveStore(store, path, &errorNumber)) {
        m_usersDirty = 0;
    } else {
        ShowPlainMessage(profile::SaveFailureText(errorNumber));
    }
}

int CGameApp::RecordStageResult(int points, int stage) {
    if (m_currentUser < 0 || m_currentUser >= kUserCount) return 0;
    if (static_cast<unsigned>(stage) > 5) return 0;
    m_users[m_currentUser].RaisePoint(stage - 1, points);
    m_usersDirty = 1;
    return RecordProgress(stage - 1);
}

int CGameApp::RecordProgress(int stage) {
    if (m_currentUser < 0 || m_currentUser >= kUserCount) return 0;
    if (static_cast<unsigned>(stage) > 5) return 0;
    CUserInfo& user = m_users[m_currentUser];
    if (user.GetScene() < 5) user.RaiseScene(stage + 1);
    m_usersDirty = 1;
    return 1;
}

int CGameApp::GetCurrentProgress() const {
    if (m_currentUser < 0 || m_currentUser >= kUserCount) return -1;
    return m_users[m_currentUser].GetScene();
}
