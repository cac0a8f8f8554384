#include <gtest/gtest.h>

#include <cerrno>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <optional>
#include <thread>

#include "CardLock.h"
#include "CardSave.h"
#include "HostileFiles.h"
#include "TestCard.h"

namespace {

// Another program's hold on the card, taken and let go on a thread of its own (a lock of the
// system's belongs to the thread or the open file that took it, as another program's would).
class OtherHolder {
public:
    explicit OtherHolder(const std::string& folder)
        : thread_([this, folder] {
              int error = 0;
              std::unique_ptr<FolderLock> lock = LockFolder(folder, 0, error);
              std::unique_lock<std::mutex> guard(mutex_);
              taken_ = lock != nullptr;
              changed_.notify_all();
              changed_.wait(guard, [this] { return letGo_; });
          })
    {
        std::unique_lock<std::mutex> guard(mutex_);
        changed_.wait(guard, [this] { return taken_.has_value(); });
    }
    ~OtherHolder() { LetGo(); }
    bool Taken() const { return *taken_; }
    void LetGo()
    {
        {
            std::lock_guard<std::mutex> guard(mutex_);
            letGo_ = true;
        }
        changed_.notify_all();
        if (thread_.joinable()) thread_.join();
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    std::optional<bool> taken_;
    bool letGo_ = false;
    std::thread thread_;
};

} // namespace

// While another program holds the card, a save neither takes it nor touches that program's
// temporary; once it lets go, the card is taken and what an interrupted save left is removed.
TEST(CardLock, WaitsForAnotherHolderAndOnlyThenRemovesLeftovers)
{
    TestCard card;
    card.Put("config.txt.123456.tmp", "Resolution=1\r\nhalf a li"); // the other program's, or a dead one's
    card.Put("RTC_time.ini.tmp", "RTC Time Se");                    // a save of an older version
    card.Put("config.txt.bak", "kept");                             // not a temporary of ours

    OtherHolder other(card.paths.folder);
    ASSERT_TRUE(other.Taken());
    {
        const CardLock busy(card.paths, 200);
        EXPECT_FALSE(busy.Held());
        EXPECT_EQ(busy.Error(), EBUSY);
        EXPECT_EQ(CardWriteProblem(busy.Error()), "the card is busy: another program is saving to it");
    }
    EXPECT_TRUE(std::filesystem::exists(card.file("config.txt.123456.tmp")));
    other.LetGo();

    {
        const CardLock lock(card.paths, 200);
        ASSERT_TRUE(lock.Held());
        const CardLock inner(card.paths, 0); // each write's own hold nests in the command's
        EXPECT_TRUE(inner.Held());
        ASSERT_TRUE(WriteConfigFile(SettingsRecord{}, kConfigKeyTable, card.paths, card.platform));
    }
    // Under Wine a leftover cannot be told from a link, and stays.
    EXPECT_NE(std::filesystem::exists(card.file("config.txt.123456.tmp")), !RunsUnderWine());
    EXPECT_NE(std::filesystem::exists(card.file("RTC_time.ini.tmp")), !RunsUnderWine());
    EXPECT_EQ(card.Get("config.txt.bak"), "kept");
    const CardLock again(card.paths, 0); // let go with the last hold
    EXPECT_TRUE(again.Held());
}
