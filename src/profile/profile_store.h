#pragma once

#include <string>

class CUserInfo;
namespace platform {
class SettingsStore;
}

// Where the profile lives in the settings file: the four settings in one section and each of the
// ten user records in a section of its own. CGameApp's profile operations (LoadProfile,
// SaveSettings, SaveUsers, RecordStageResult, RecordProgress, GetCurrentProgress) are defined in
// profile_store.cpp beside this file.
namespace profile {

inline constexpr char kSettingsSection[] = "UsersInfo";
inline constexpr int kUserCount = 10;
// Points as read from the file lie within +-kPointLimit: no play comes near it, and a record's
// five of them add up with room to spare.
inline constexpr int kPointLimit = 99'999'999;
// The key of a user section that holds the slot's record number (CUserInfo::m_record).
inline constexpr char kRecordName[] = "Record";

// "UsersInfo\UserInfo01" for slot 0 ... "UsersInfo\UserInfo10" for slot 9.
std::string UserSection(int slot);
// "Point1" for stage index 0 ... "Point5" for 4.
std::string PointName(int index);

// How many of the kUserCount records are in use (not empty); *firstUsed (when given) is the
// slot of the first of them, -1 when there is none.
int CountUsedRecords(const CUserInfo* users, int* firstUsed);

// The kUserCount records as the settings file holds them.
void ReadUsers(const platform::SettingsStore& store, CUserInfo* users);

}  // namespace profile
