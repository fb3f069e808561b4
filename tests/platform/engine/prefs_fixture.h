// A fresh folder per test for preferences stores, with the warnings logged and
// whole-file reads; and crafting a store file with raw SQL, as another program
// (or an attacker) could leave it.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>
#include <unistd.h>

#include <sqlite3.h>

#include "platform/engine/log.h"

namespace ov {

class PrefsFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() /
               ("ov-prefs-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        Log::SetEcho(false);
        Log::TakeRecorded();
    }
    void TearDown() override {
        Log::SetEcho(true);
        namespace fs = std::filesystem;
        std::error_code ec;
        fs::permissions(dir_, fs::perms::owner_all, ec);
        for (auto it = fs::recursive_directory_iterator(dir_, ec); !ec && it != fs::end(it); it.increment(ec))
            if (it->is_directory(ec)) fs::permissions(it->path(), fs::perms::owner_all, ec);
        fs::remove_all(dir_, ec);
    }
    std::string DbPath() const { return (dir_ / "prefs.db").string(); }

    static std::vector<std::string> Warnings() {
        std::vector<std::string> out;
        for (auto& line : Log::TakeRecorded())
            if (line.level == LogLevel::Warning) out.push_back(line.text);
        return out;
    }
    static std::string ReadAll(const std::filesystem::path& p) {
        std::ifstream in(p, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // Runs 'sql' on the file at 'path' with SQLite directly (no checks of ours).
    static void RawSql(const std::string& path, const std::string& sql) {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
        char* error = nullptr;
        const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
        const std::string message = error ? error : "";
        sqlite3_free(error);
        sqlite3_close(db);
        ASSERT_EQ(rc, SQLITE_OK) << message;
    }
    // The names in the folder that start with 'prefix'.
    std::vector<std::filesystem::path> Named(const std::string& prefix) const {
        std::vector<std::filesystem::path> out;
        for (auto& e : std::filesystem::directory_iterator(dir_))
            if (e.path().filename().string().rfind(prefix, 0) == 0) out.push_back(e.path());
        return out;
    }

    std::filesystem::path dir_;
};

}  // namespace ov
