#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "engine/file/native/native_format.h"
#include "engine/file/sheet_file.h"
#include "engine/file/workbook/xlsx_writer.h"
#include "engine/file/zip/zip_directory.h"
#include "platform/services/atomic_file.h"
#include "sample_sheet.h"
#include "temp_dir.h"

namespace engine {
namespace {

// The parts of a workbook, with the time it was made (every digit of the
// part that holds it) blanked out; none when the bytes are no whole zip.
std::vector<std::pair<std::string, std::string>> timelessParts(const std::string& bytes) {
    std::string why;
    auto entries = readZipDirectory(bytes, why);
    if (!entries) return {};
    auto parts = unpackZip(bytes, *entries, why);
    if (!parts) return {};
    std::vector<std::pair<std::string, std::string>> out;
    for (ZipPart& part : *parts) {
        if (part.name == "docProps/core.xml")
            for (char& c : part.bytes)
                if (c >= '0' && c <= '9') c = '0';
        out.emplace_back(part.name, part.bytes);
    }
    return out;
}

struct SaveCase {
    const char* name;
    int16_t type;
};

// Fails every numbered step of a save in turn: before the rename the old file
// must be intact byte for byte, after it the new file must be whole; the
// failure is always reported and no temporary file is left behind.
TEST(SaveFaults, EveryStepFailsCleanly) {
    const SaveCase formats[] = {
        {"old.vts", FileTypeNative}, {"old.csv", FileTypeOther}, {"old.xlsx", FileTypeOther}};
    for (const SaveCase& f : formats) {
        TempDir dir;
        const std::string path = dir.file(f.name);
        Sheet oldSheet;
        oldSheet.setEntry(1, 1, "old content");
        ASSERT_EQ(writeSheetFile(path, oldSheet, f.type), Ok);
        const std::string oldBytes = readBytes(path);
        Sheet newSheet = sampleSheet();
        newSheet.clearContent(16384, 256);  // keeps the CSV small: few write steps

        platform::FaultInjector probe;
        probe.maxWriteChunk = 1000;  // several writes, each its own step
        {
            platform::ScopedFaultInjector on(probe);
            ASSERT_EQ(writeSheetFile(path, newSheet, f.type), Ok);
        }
        const std::string newBytes = readBytes(path);
        const std::vector<platform::FileStep> steps = probe.steps;
        // A workbook carries the time it was made, so two saves differ
        // there (even in length, as the part holding it is packed) and may
        // take a write more or less.
        const bool workbook = std::string(f.name).ends_with(".xlsx");
        const auto newParts = timelessParts(newBytes);
        auto isNew = [&](const std::string& bytes) {
            return workbook ? !newParts.empty() && timelessParts(bytes) == newParts
                            : bytes == newBytes;
        };
        ASSERT_GE(steps.size(), 5u) << f.name;
        if (f.type == FileTypeNative) {
            ASSERT_EQ(newBytes, writeNative(newSheet));
        }

        // Each save's own steps name the step that fails; the last round's
        // save ends before its step comes, and so goes through.
        for (size_t step = 1;; ++step) {
            ASSERT_LE(step, steps.size() + 2) << f.name;
            writeBytes(path, oldBytes);
            platform::FaultInjector injector;
            injector.failAtStep = int(step);
            injector.errorNumber = step % 2 ? EIO : ENOSPC;
            injector.maxWriteChunk = 1000;
            ResultCode code;
            std::string detail;
            {
                platform::ScopedFaultInjector on(injector);
                code = writeSheetFile(path, newSheet, f.type, &detail);
            }
            const std::vector<platform::FileStep>& ran = injector.steps;
            if (ran.size() < step) {
                EXPECT_EQ(code, Ok) << f.name << " with " << ran.size() << " steps";
                EXPECT_TRUE(isNew(readBytes(path))) << f.name;
                if (!workbook) {
                    EXPECT_EQ(ran, steps) << f.name;
                }
                EXPECT_GE(step, steps.size()) << f.name;
                break;
            }
            std::string where = std::string(f.name) + " step " + std::to_string(step) + " (" +
                                platform::fileStepName(ran[step - 1]) + ")";
            EXPECT_EQ(ran.size(), step) << where;
            EXPECT_NE(code, Ok) << where;
            EXPECT_FALSE(detail.empty()) << where;
            bool renamed = false;
            for (size_t i = 0; i + 1 < step; ++i) renamed |= ran[i] == platform::FileStep::Rename;
            if (renamed)
                EXPECT_TRUE(isNew(readBytes(path))) << where;
            else
                EXPECT_EQ(readBytes(path), oldBytes) << where;
            EXPECT_EQ(dir.names(), std::vector<std::string>{f.name}) << where;
            if (!renamed && injector.errorNumber == ENOSPC &&
                ran[step - 1] != platform::FileStep::Rename) {
                EXPECT_EQ(code, DiskFull) << where;
            }
        }

        // Without faults the save goes through.
        writeBytes(path, oldBytes);
        ASSERT_EQ(writeSheetFile(path, newSheet, f.type), Ok);
        EXPECT_TRUE(isNew(readBytes(path))) << f.name;
    }
}

// A workbook is made in the temporary folder first. When that fills up
// (here: a file-size limit, in a child process, at sizes that cut the
// library's parts or its zip short) the export reports the disk-full code,
// never a workbook cut short, and leaves nothing behind.
TEST(SaveFaults, AFullTemporaryFolderDuringAWorkbookExportIsDiskFull) {
    Sheet sheet;
    for (int r = 1; r <= 2000; ++r)
        for (int c = 1; c <= 10; ++c)
            sheet.setEntry(r, c, "text " + std::to_string(r) + "/" + std::to_string(c));
    std::string whole;
    ASSERT_EQ(writeXlsx(sheet, whole), Ok);
    for (rlim_t limit : {rlim_t(2000), rlim_t(20000), rlim_t(40000), rlim_t(whole.size())}) {
        TempDir tmp;
        pid_t child = fork();
        if (child == 0) {
            signal(SIGXFSZ, SIG_IGN);
            struct rlimit small = {limit, limit};
            setrlimit(RLIMIT_FSIZE, &small);
            std::string folder = tmp.file("");
            folder.pop_back();
            setenv("TMPDIR", folder.c_str(), 1);
            std::string bytes, detail;
            ResultCode code = writeXlsx(sheet, bytes, &detail);
            bool saidWhere = detail.find("no room in the temporary folder") == 0;
            _exit(code == DiskFull && bytes.empty() && saidWhere ? 0 : 100 + code);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status)) << limit;
        EXPECT_EQ(WEXITSTATUS(status), 0)
            << "file-size limit " << limit << ": code " << WEXITSTATUS(status) - 100;
        EXPECT_EQ(tmp.names(), std::vector<std::string>{}) << limit;
    }
}

TEST(SaveFaults, ReadOnlyFileRefusesTheSave) {
    TempDir dir;
    const std::string path = dir.file("locked.vts");
    Sheet s;
    s.setEntry(1, 1, "keep me");
    ASSERT_EQ(writeSheetFile(path, s, FileTypeNative), Ok);
    const std::string before = readBytes(path);
    ASSERT_EQ(chmod(path.c_str(), 0444), 0);

    s.setEntry(1, 1, "changed");
    std::string detail;
    EXPECT_EQ(writeSheetFile(path, s, FileTypeNative, &detail), ReadOnlyFile);
    EXPECT_FALSE(detail.empty());
    EXPECT_EQ(readBytes(path), before);
    // Reading it is fine.
    Sheet loaded;
    int16_t type = 0;
    EXPECT_EQ(readSheetFile(path, loaded, type), Ok);
    EXPECT_EQ(loaded.entry(1, 1), "keep me");
}

TEST(SaveFaults, MissingDirectoryIsReported) {
    TempDir dir;
    Sheet s;
    EXPECT_NE(writeSheetFile(dir.file("no/such/dir.vts"), s, FileTypeNative), Ok);
}

}  // namespace
}  // namespace engine
