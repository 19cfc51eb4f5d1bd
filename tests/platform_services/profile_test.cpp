#include "platform/services/profile.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "platform/services/atomic_file.h"
#include "test_dir.h"

using namespace platform;
namespace fs = std::filesystem;

namespace {

std::string get(const std::string& file, const char* section, const char* key,
                const char* def = "(blank)", int size = 255) {
    std::vector<char> buf(std::max(size, 1), 'X');
    int n = GetPrivateProfileString(section, key, def, buf.data(), size, file.c_str());
    std::string out(buf.data(), n);
    EXPECT_EQ(buf[n], '\0');
    return out;
}

const char* kIni =
    "; settings\r\n"
    "[Setup]\r\n"
    "AppDir=/opt/velm\r\n"
    "  Year = 1996  \r\n"
    "Quoted=\"  spaced  \"\r\n"
    "Empty=\r\n"
    "\r\n"
    "[FileList]\r\n"
    "File1=/books/03_1996.vts\r\n"
    "[setup]\r\n"
    "Year=shadowed\r\n";

TEST(Profile, ReadTable) {
    TempDir dir;
    const std::string ini = dir / "t.ini";
    writeWholeFile(ini, kIni);
    struct Case {
        const char* section;
        const char* key;
        int size;
        std::string expected;
    };
    const Case cases[] = {
        {"Setup", "AppDir", 255, "/opt/velm"},
        {"SETUP", "appdir", 255, "/opt/velm"},  // case-blind
        {"Setup", "Year", 255, "1996"},         // blanks trimmed, first section wins
        {"Setup", "Quoted", 255, "  spaced  "},
        {"Setup", "Empty", 255, ""},
        {"Setup", "Missing", 255, "(blank)"},
        {"Nope", "AppDir", 255, "(blank)"},
        {"Setup", "AppDir", 5, "/opt"},  // cut to size - 1
        {"Setup", "AppDir", 1, ""},
        {"Setup", "Missing", 4, "(bl"},  // the default is cut too
        {"FileList", "File1", 64, "/books/03_1996.vts"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(get(ini, c.section, c.key, "(blank)", c.size), c.expected)
            << c.section << "/" << c.key << " size " << c.size;
    EXPECT_EQ(get(dir / "missing.ini", "Setup", "AppDir", "error"), "error");
    EXPECT_EQ(GetPrivateProfileString("Setup", "AppDir", "d", nullptr, 0, ini.c_str()), 0);
}

TEST(Profile, IntegerValues) {
    TempDir dir;
    const std::string ini = dir / "t.ini";
    writeWholeFile(ini, "[N]\na=42\nb=-7x\nc=abc\nd= 12 \n");
    EXPECT_EQ(GetPrivateProfileInt("N", "a", 5, ini.c_str()), 42);
    EXPECT_EQ(GetPrivateProfileInt("n", "B", 5, ini.c_str()), -7);
    EXPECT_EQ(GetPrivateProfileInt("N", "c", 5, ini.c_str()), 0);
    EXPECT_EQ(GetPrivateProfileInt("N", "d", 5, ini.c_str()), 12);
    EXPECT_EQ(GetPrivateProfileInt("N", "zz", 5, ini.c_str()), 5);
}

TEST(Profile, WritesKeepEveryOtherByte) {
    struct Case {
        const char* name;
        std::string before;
        const char* section;
        const char* key;
        const char* value;
        std::string after;
    };
    const Case cases[] = {
        {"change a key, keep its spelling", "; c\r\n[Setup]\r\nYEAR = 1995\r\nX=1\r\n", "setup",
         "Year", "1996", "; c\r\n[Setup]\r\nYEAR=1996\r\nX=1\r\n"},
        {"new key after the section's last line", "[A]\nk=1\n\n[B]\nm=2\n", "a", "n", "v",
         "[A]\nk=1\nn=v\n\n[B]\nm=2\n"},
        {"new section at the end", "[A]\nk=1", "Chart", "Path", "/usr/bin/zolto",
         "[A]\nk=1\n\n[Chart]\nPath=/usr/bin/zolto\n"},
        {"new key into a last line without line end", "[A]\nk=1", "A", "j", "2", "[A]\nk=1\nj=2\n"},
        {"empty file", "", "Setup", "AppDir", "/x", "[Setup]\nAppDir=/x\n"},
        {"null value removes the key", "[A]\nk=1\nj=2\n", "A", "K", nullptr, "[A]\nj=2\n"},
        {"null key removes the section", "[A]\nk=1\n[B]\nj=2\n", "a", nullptr, nullptr,
         "[B]\nj=2\n"},
        {"line break in a value ends it", "[A]\n", "A", "k", "one\n[Evil]\nx=1", "[A]\nk=one\n"},
        {"comments and odd lines stay", "[A]\n;k=old\njunk line\n", "A", "k", "new",
         "[A]\n;k=old\njunk line\nk=new\n"},
    };
    TempDir dir;
    for (const Case& c : cases) {
        const std::string ini = dir / "w.ini";
        writeWholeFile(ini, c.before);
        EXPECT_EQ(WritePrivateProfileString(c.section, c.key, c.value, ini.c_str()), 1) << c.name;
        EXPECT_EQ(readWholeFile(ini), c.after) << c.name;
    }
}

TEST(Profile, WriteCreatesFileAndDirectories) {
    TempDir dir;
    const std::string ini = dir / "a/b/VELM.ini";
    ASSERT_EQ(WritePrivateProfileString("Setup", "AppDir", "/opt/velm", ini.c_str()), 1);
    EXPECT_EQ(readWholeFile(ini), "[Setup]\nAppDir=/opt/velm\n");
    ASSERT_EQ(WritePrivateProfileString("Setup", "Year", "1996", ini.c_str()), 1);
    EXPECT_EQ(get(ini, "setup", "year"), "1996");
    EXPECT_EQ(get(ini, "Setup", "AppDir"), "/opt/velm");
}

TEST(Profile, FailedWriteReportsAndKeepsTheFile) {
    TempDir dir;
    const std::string ini = dir / "ro.ini";
    writeWholeFile(ini, "[A]\nk=1\n");
    chmod(ini.c_str(), 0444);
    EXPECT_EQ(WritePrivateProfileString("A", "k", "2", ini.c_str()), 0);
    EXPECT_EQ(readWholeFile(ini), "[A]\nk=1\n");

    // An existing file that cannot be read is not replaced by a fresh one.
    const std::string locked = dir / "locked.ini";
    writeWholeFile(locked, "[A]\nk=1\n");
    chmod(locked.c_str(), 0200);
    if (geteuid() != 0) {
        EXPECT_EQ(WritePrivateProfileString("A", "j", "2", locked.c_str()), 0);
    }

    // A directory in the way of the file's directory.
    writeWholeFile(dir / "plain", "x");
    EXPECT_EQ(WritePrivateProfileString("A", "k", "1", (dir / "plain/sub/x.ini").c_str()), 0);
}

TEST(Profile, EveryFailedStepOfAWriteIsGivenBackAndKeepsTheWholeFile) {
    TempDir dir;
    const std::string ini = dir / "VELM.ini";
    const std::string before = "[Setup]\nAppDir=/opt\n";
    for (int step = 1; step <= 8; ++step) {
        SCOPED_TRACE("step " + std::to_string(step));
        writeWholeFile(ini, before);
        FaultInjector injector;
        injector.failAtStep = step;
        injector.errorNumber = EACCES;
        int written;
        {
            ScopedFaultInjector guard(injector);
            written = WritePrivateProfileString("Setup", "Year", "1996", ini.c_str());
        }
        const std::string failed = fileStepName(injector.steps.back());
        if (failed == "open" || failed == "write" || failed == "fsync" || failed == "close" ||
            failed == "rename") {
            EXPECT_EQ(readWholeFile(ini), before) << failed;
            EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), {}), 1) << failed;
        }
        // A failure after the rename still counts: the change may not last.
        EXPECT_EQ(written, 0) << failed;
        EXPECT_NE(profileWriteError().find(ini), std::string::npos) << profileWriteError();
        EXPECT_NE(profileWriteError().find("Permission denied"), std::string::npos)
            << profileWriteError();
    }
    ASSERT_EQ(WritePrivateProfileString("Setup", "Year", "1996", ini.c_str()), 1);
    EXPECT_EQ(profileWriteError(), "");
    EXPECT_EQ(get(ini, "Setup", "Year"), "1996");

    writeWholeFile(dir / "plain", "x");
    EXPECT_EQ(WritePrivateProfileString("A", "k", "1", (dir / "plain/sub/x.ini").c_str()), 0);
    EXPECT_NE(profileWriteError().find("creating its folder"), std::string::npos)
        << profileWriteError();
}

TEST(Profile, FolderWeMayNotWriteToFailsTheWrite) {
    if (geteuid() == 0) GTEST_SKIP() << "root writes into any folder";
    TempDir dir;
    fs::create_directory(dir / "locked");
    const std::string ini = dir / "locked/VELM.ini";
    writeWholeFile(ini, "[Setup]\n");
    chmod((dir / "locked").c_str(), 0555);
    EXPECT_EQ(WritePrivateProfileString("Setup", "Year", "1996", ini.c_str()), 0);
    EXPECT_NE(profileWriteError().find(ini), std::string::npos) << profileWriteError();
    EXPECT_EQ(readWholeFile(ini), "[Setup]\n");
    chmod((dir / "locked").c_str(), 0755);
}

TEST(Profile, LargeFileGivesDefaultsAndIsToldOnce) {
    TempDir dir;
    const std::string ini = dir / "VELM.ini";
    const std::string head = "[Setup]\nAppDir=/opt\n";
    const std::string filler(1 << 20, ';');
    takeProfileNotice();

    writeWholeFile(ini, head + filler);  // just over 1 MB
    EXPECT_EQ(get(ini, "Setup", "AppDir"), "(blank)");
    const std::string notice = takeProfileNotice();
    EXPECT_NE(notice.find(ini), std::string::npos) << notice;
    EXPECT_NE(notice.find("larger than 1 MB"), std::string::npos) << notice;
    EXPECT_EQ(GetPrivateProfileInt("Setup", "AppDir", 7, ini.c_str()), 7);
    EXPECT_EQ(takeProfileNotice(), "");  // the same file is not told again
    EXPECT_EQ(WritePrivateProfileString("Setup", "Year", "1996", ini.c_str()), 0);
    EXPECT_NE(profileWriteError().find(ini), std::string::npos) << profileWriteError();
    EXPECT_EQ(fs::file_size(ini), head.size() + filler.size());

    writeWholeFile(ini, head + filler.substr(head.size()));  // exactly 1 MB
    EXPECT_EQ(get(ini, "Setup", "AppDir"), "/opt");
    EXPECT_EQ(takeProfileNotice(), "");

    writeWholeFile(ini, head + filler + filler);  // too large again: told again
    EXPECT_EQ(get(ini, "Setup", "AppDir"), "(blank)");
    EXPECT_NE(takeProfileNotice().find(ini), std::string::npos);
}

TEST(Profile, NonRegularFileIsRefusedWithoutWaiting) {
    alarm(30);  // a read that waits on the pipe ends the test program
    TempDir dir;
    const std::string pipe = dir / "VELM.ini";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    takeProfileNotice();
    EXPECT_EQ(get(pipe, "Setup", "AppDir"), "(blank)");
    EXPECT_NE(takeProfileNotice().find(pipe + " is not read: it is a named pipe"),
              std::string::npos);
    EXPECT_EQ(WritePrivateProfileString("Setup", "AppDir", "/x", pipe.c_str()), 0);
    EXPECT_NE(profileWriteError().find("named pipe"), std::string::npos) << profileWriteError();
    struct stat st;
    ASSERT_EQ(lstat(pipe.c_str(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));  // not replaced by a file

    fs::create_directory(dir / "folder.ini");
    EXPECT_EQ(get(dir / "folder.ini", "Setup", "AppDir"), "(blank)");
    EXPECT_NE(takeProfileNotice().find("directory"), std::string::npos);
    alarm(0);
}

TEST(Profile, ReadsSeeEveryChangeOfTheFile) {
    TempDir dir;
    const std::string ini = dir / "VELM.ini";
    writeWholeFile(ini, "[Setup]\nYear=1995\n");
    EXPECT_EQ(get(ini, "Setup", "Year"), "1995");

    // Same size, changed in place.
    writeWholeFile(ini, "[Setup]\nYear=1996\n");
    EXPECT_EQ(get(ini, "Setup", "Year"), "1996");

    // Same size and times, another file put in its place.
    struct stat st;
    ASSERT_EQ(stat(ini.c_str(), &st), 0);
    writeWholeFile(dir / "next", "[Setup]\nYear=1997\n");
    const timespec times[2] = {st.st_atim, st.st_mtim};
    ASSERT_EQ(utimensat(AT_FDCWD, (dir / "next").c_str(), times, 0), 0);
    ASSERT_EQ(rename((dir / "next").c_str(), ini.c_str()), 0);
    EXPECT_EQ(get(ini, "Setup", "Year"), "1997");

    // Our own write, then removal.
    ASSERT_EQ(WritePrivateProfileString("Setup", "Year", "1998", ini.c_str()), 1);
    EXPECT_EQ(GetPrivateProfileInt("Setup", "Year", 0, ini.c_str()), 1998);
    fs::remove(ini);
    EXPECT_EQ(get(ini, "Setup", "Year"), "(blank)");
    EXPECT_EQ(takeProfileNotice(), "");  // a missing file is no fault
}

TEST(Profile, ListsSectionsAndKeys) {
    TempDir dir;
    const std::string ini = dir / "t.ini";
    writeWholeFile(ini, "[A]\nk=1\nj=2\n[B]\n");
    char buf[64];
    int n = GetPrivateProfileString(nullptr, nullptr, "", buf, sizeof buf, ini.c_str());
    EXPECT_EQ(std::string(buf, n + 1), std::string("A\0B\0\0", 5));
    n = GetPrivateProfileString("a", nullptr, "", buf, sizeof buf, ini.c_str());
    EXPECT_EQ(std::string(buf, n + 1), std::string("k\0j\0\0", 5));
    n = GetPrivateProfileString("a", nullptr, "", buf, 4, ini.c_str());
    EXPECT_EQ(std::string(buf, 4), std::string("k\0\0\0", 4));
}

TEST(Profile, SettingsFileLocation) {
    const char* saved[] = {std::getenv("VELM_INI"), std::getenv("XDG_CONFIG_HOME"),
                           std::getenv("HOME")};
    std::string keep[3];
    for (int i = 0; i < 3; ++i) keep[i] = saved[i] ? saved[i] : "";

    setenv("HOME", "/home/ann", 1);
    unsetenv("VELM_INI");
    unsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(settingsFilePath(), "/home/ann/.config/velm/VELM.ini");
    setenv("XDG_CONFIG_HOME", "/cfg", 1);
    EXPECT_EQ(settingsFilePath(), "/cfg/velm/VELM.ini");
    setenv("VELM_INI", "/tmp/my.ini", 1);
    EXPECT_EQ(settingsFilePath(), "/tmp/my.ini");
    EXPECT_EQ(profileFilePath("c:\\windows\\VELM.ini"), "/tmp/my.ini");
    EXPECT_EQ(profileFilePath("C:\\WINDOWS\\VELM.INI"), "/tmp/my.ini");
    EXPECT_EQ(profileFilePath("books\\other.ini"), "books/other.ini");

    TempDir dir;
    setenv("VELM_INI", (dir / "cfg/VELM.ini").c_str(), 1);
    EXPECT_EQ(WritePrivateProfileString("Setup", "AppDir", "/opt", "c:\\windows\\VELM.ini"), 1);
    EXPECT_EQ(readWholeFile(dir / "cfg/VELM.ini"), "[Setup]\nAppDir=/opt\n");

    const char* names[] = {"VELM_INI", "XDG_CONFIG_HOME", "HOME"};
    for (int i = 0; i < 3; ++i) {
        if (saved[i])
            setenv(names[i], keep[i].c_str(), 1);
        else
            unsetenv(names[i]);
    }
}

}  // namespace
