/*
 * Checks that a folder lock admits one owner at a time, within a process and between processes,
 * and that clearing leftovers removes only what looks like a writer's temporary. A forked child
 * tries the lock and reports through its exit code, while the parent holds or has released its
 * own.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/services/files.h"
#include "platform/services/folder_lock.h"
#include "support/temp_folder.h"

namespace fs = std::filesystem;
using engine::FolderLock;

namespace {

class FolderLockTest : public ::testing::Test {
 protected:
  // Whether another process finds the folder in use (its exit code says).
  bool inUseForAnotherProcess() {
    // The child leaves through _exit, so it runs neither the rest of the test program nor the
    // fixture's destructors. Its exit codes are 0 for locked, 1 for in use and 2 for any other
    // failure; a lock it gained ends with it.
    pid_t pid = ::fork();
    if (pid == 0) {
      FolderLock::Failure why = FolderLock::Failure::CannotLock;
      bool got = FolderLock::acquire(dir_, &why).has_value();
      ::_exit(got ? 0 : why == FolderLock::Failure::InUse ? 1 : 2);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) != 2) << "could not even try";
    return WIFEXITED(status) && WEXITSTATUS(status) == 1;
  }

  zubly::test::TempFolder folder_{"zubly-lock"};
  const std::string dir_ = folder_.path();
};

}  // namespace

TEST_F(FolderLockTest, OneOwnerAtATimeAndTheLockGoesWithTheOwner) {
  EXPECT_FALSE(inUseForAnotherProcess());
  {
    auto owner = FolderLock::acquire(dir_);
    ASSERT_TRUE(owner);
    EXPECT_TRUE(inUseForAnotherProcess());
    FolderLock::Failure why = FolderLock::Failure::CannotLock;
    EXPECT_FALSE(FolderLock::acquire(dir_, &why));  // nor twice in one process
    EXPECT_EQ(why, FolderLock::Failure::InUse);
    // After the move, resetting owner destroys an emptied lock, which must not release the one now
    // held by moved.
    FolderLock moved = std::move(*owner);
    owner.reset();
    EXPECT_TRUE(inUseForAnotherProcess()) << "a moved lock is still held";
  }
  EXPECT_FALSE(inUseForAnotherProcess());
  EXPECT_TRUE(FolderLock::acquire(dir_));
}

TEST_F(FolderLockTest, AMissingFolderOrALinkAtTheLocksNameCannotBeLocked) {
  // Starts as the opposite of the expected reason, so the check passes only if acquire really
  // wrote it.
  FolderLock::Failure why = FolderLock::Failure::InUse;
  EXPECT_FALSE(FolderLock::acquire(dir_ + "/missing", &why));
  EXPECT_EQ(why, FolderLock::Failure::CannotLock);
  std::ofstream(dir_ + "/victim") << "kept";
  fs::create_symlink(dir_ + "/victim", dir_ + FolderLock::kFileName);
  why = FolderLock::Failure::InUse;
  EXPECT_FALSE(FolderLock::acquire(dir_, &why));
  EXPECT_EQ(why, FolderLock::Failure::CannotLock);
  EXPECT_EQ(engine::readWholeFile(dir_ + "/victim"), "kept");
}

// Of the eight entries only the first two go: regular files ending in .tmp. and six letters or
// digits. The others have no suffix, a short one or a hyphen in it, or are a folder or a link.
TEST_F(FolderLockTest, OnlyTemporariesLeftByWritersAreCleared) {
  for (const char* name : {"/mon.txt.tmp.a1B2c3", "/ima.txt.tmp.ZZZZZZ", "/mon.txt", "/mon.txt.tmp", "/notes.tmp.abc",
                           "/hat.txt.tmp.abc-de"})
    std::ofstream(dir_ + name) << "x";
  fs::create_directory(dir_ + "/dir.tmp.abcdef");
  fs::create_symlink(dir_ + "/mon.txt", dir_ + "/link.tmp.abcdef");
  EXPECT_EQ(engine::removeLeftTemporaries(dir_), 2);
  // symlink_status looks at the link itself instead of following it to mon.txt.
  for (const char* kept :
       {"/mon.txt", "/mon.txt.tmp", "/notes.tmp.abc", "/hat.txt.tmp.abc-de", "/dir.tmp.abcdef", "/link.tmp.abcdef"})
    EXPECT_TRUE(fs::exists(fs::symlink_status(dir_ + kept))) << kept;
  EXPECT_EQ(engine::removeLeftTemporaries(dir_ + "/missing"), 0);
}
