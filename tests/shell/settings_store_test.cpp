/*
 * Checks shell::SettingsStore, which keeps integers and booleans in a QSettings ini file and
 * reports failures to a RecordingMessages sink. The fixture gives each test a temporary folder
 * with the file path under Velmora, plus helpers to write and read bytes directly. When the file
 * cannot be made, read, or written, the store goes on with the values it holds in memory, reports
 * one error, and never damages the file. The later tests fork real processes so that several
 * copies, and copies killed mid-write, share one file through QSettings' locking. One of these
 * tests runs a separate settings_writer program.
 */
#include "shell/settings_store.h"

#include "dialog_test_support.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSysInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <tuple>
#include <utility>
#include <vector>

#include <pwd.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

class SettingsStoreTest : public testing::Test {
  protected:
    // Only the path: the Velmora folder exists only once a write or write_raw creates it.
    QString conf() const { return folder.filePath("Velmora/KorvelQ50.conf"); }

    void write_raw(const QString& path, const QByteArray& text) const {
        // Parent folders are created first. Because ASSERT_TRUE in a void helper returns only from
        // the helper, a failed open leaves the calling test running, with the failure recorded.
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }

    static QByteArray read_raw(const QString& path) {
        QFile file(path);
        // A file that is missing or cannot be opened reads as empty bytes, the same as an empty
        // file.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir folder;
    dialog_test::RecordingMessages messages;
};

TEST_F(SettingsStoreTest, FirstRunReadsDefaultsAndCreatesTheFileOnFirstWrite) {
    shell::SettingsStore store(conf(), messages);
    EXPECT_TRUE(store.read_boolean("FullscreenMode", true));
    EXPECT_FALSE(store.read_boolean("FullscreenMode", false));
    EXPECT_EQ(store.read_integer("Key4", 39), 39);
    EXPECT_EQ(store.read_integer("Skin", -1), -1);
    // Reading defaults creates nothing on disk.
    EXPECT_FALSE(QFile::exists(conf()));

    store.write_integer("Key1", 2);
    EXPECT_TRUE(QFile::exists(conf()));
    EXPECT_TRUE(messages.errors.isEmpty());
}

TEST_F(SettingsStoreTest, WritesDecimalTextAtTheTopLevelThatReadsBack) {
    {
        shell::SettingsStore store(conf(), messages);
        store.write_integer("HiScore1", 1234);
        store.write_integer("Skin", -1);
        store.write_integer("HiScore2", 2147483647);
        store.write_boolean("SplashScreen", false);
        store.write_boolean("FullscreenMode", true);
        store.write_integer("HiScore1", 1250);
        // Written together, as the key bindings are: an unchanged value among changed ones.
        const std::pair<std::string_view, int> keys[] = {{"Key1", 11}, {"Skin", -1}, {"Key5", 40}};
        store.write_integers(keys);
    }
    const QByteArray text = read_raw(conf());
    // Values sit in the [General] section as plain decimal text, with booleans written as 0 and 1.
    EXPECT_TRUE(text.startsWith("[General]\n")) << text.constData();
    for (const char* line : {"HiScore1=1250\n", "Skin=-1\n", "HiScore2=2147483647\n", "SplashScreen=0\n",
                             "FullscreenMode=1\n", "Key1=11\n", "Key5=40\n"})
        EXPECT_TRUE(text.contains(line)) << line;

    shell::SettingsStore again(conf(), messages);
    EXPECT_EQ(again.read_integer("HiScore1", 0), 1250);
    EXPECT_EQ(again.read_integer("Skin", 5), -1);
    EXPECT_EQ(again.read_integer("HiScore2", 0), 2147483647);
    EXPECT_FALSE(again.read_boolean("SplashScreen", true));
    EXPECT_TRUE(again.read_boolean("FullscreenMode", false));
    EXPECT_TRUE(messages.errors.isEmpty());
}

TEST_F(SettingsStoreTest, GarbledValuesReadAsTheDefault) {
    // The last line is not a key at all; every other key holds one form of text that may or may
    // not count as an integer.
    write_raw(conf(), "[General]\n"
                      "Word=abc\nEmpty=\nSeven=7\nPlus=+3\nMinus=-12\nSpaced=\" 5\"\nTrailing=5x\n"
                      "Hex=$10\nPrefixed=0x10\nHuge=99999999999\nList=1, 2\nFraction=2.5\n"
                      "Binary=@ByteArray(\\0\\x1)\n"
                      "this line is no key\n");
    shell::SettingsStore store(conf(), messages);
    const struct {
        const char* name;
        int value;
    } cases[] = {
        {"Word", -7},   {"Empty", -7},    {"Seven", 7},   {"Plus", 3},      {"Minus", -12},
        {"Spaced", -7}, {"Trailing", -7}, {"Hex", -7},    {"Prefixed", -7}, {"Huge", -7},
        {"List", -7},   {"Fraction", -7}, {"Binary", -7}, {"Missing", -7},
    };
    // Only decimal text with an optional sign that fits in an int reads as a number: Seven, Plus
    // and Minus do. Huge passes the int range, and every other form falls back to the default -7,
    // as does the missing key.
    for (const auto& c : cases)
        EXPECT_EQ(store.read_integer(c.name, -7), c.value) << c.name;
    // A number read as a boolean is true when it is non-zero. Text that is no number yields the
    // boolean default, whichever it is.
    EXPECT_TRUE(store.read_boolean("Seven", false));
    EXPECT_TRUE(store.read_boolean("Word", true));
    EXPECT_FALSE(store.read_boolean("Word", false));
    EXPECT_TRUE(messages.errors.isEmpty());
}

// A hand-edited file may hold lines the settings file format cannot take; QSettings then reports a format
// error after every sync that read them, though the value was written.
TEST_F(SettingsStoreTest, LinesThatAreNoValuesDoNotPassForAFailedWrite) {
    // The bad line sits between two good values, and both must survive the store's writes.
    write_raw(conf(), "[General]\nHiScore1=500\nthis line is no key\nKey1=7\n");
    {
        shell::SettingsStore store(conf(), messages);
        store.write_integer("HiScore2", 20);
        store.write_integer("Key2", 3);
    }
    shell::SettingsStore again(conf(), messages);
    EXPECT_EQ(again.read_integer("HiScore1", 0), 500);
    EXPECT_EQ(again.read_integer("Key1", 0), 7);
    EXPECT_EQ(again.read_integer("HiScore2", 0), 20);
    EXPECT_EQ(again.read_integer("Key2", 0), 3);
    EXPECT_TRUE(messages.errors.isEmpty()) << messages.errors.join('\n').toStdString();
}

TEST_F(SettingsStoreTest, StoreThatCannotBeCreatedRunsOnTheValuesInMemory) {
    // A plain file takes the folder's name, so the settings file can never be created inside it.
    write_raw(folder.filePath("Velmora"), "a file where the folder should be");
    shell::SettingsStore store(conf(), messages);
    EXPECT_EQ(store.read_integer("HiScore1", 0), 0);

    store.write_integer("HiScore1", 40);
    store.write_boolean("SplashScreen", false);
    EXPECT_EQ(store.read_integer("HiScore1", 0), 40);
    // raise_integer returns the larger of the value it is given and the stored one, with its third
    // argument standing in when nothing is stored: 30 against 40 gives 40, 50 gives 50, and for
    // the unset HiScore2 it returns 20, not 10.
    EXPECT_EQ(store.raise_integer("HiScore1", 30, 0), 40);
    EXPECT_EQ(store.raise_integer("HiScore1", 50, 0), 50);
    EXPECT_EQ(store.raise_integer("HiScore2", 10, 20), 20);
    EXPECT_EQ(store.read_integer("HiScore1", 0), 50);
    EXPECT_FALSE(store.read_boolean("SplashScreen", true));
    // Many failed writes together produce a single error message.
    EXPECT_EQ(messages.errors.size(), 1);
    EXPECT_EQ(read_raw(folder.filePath("Velmora")), "a file where the folder should be");
}

TEST_F(SettingsStoreTest, StoreThatCannotBeReadIsNeverWritten) {
    // A folder with the file's name cannot be read, so the error is reported when the store is
    // constructed.
    QDir().mkpath(conf()); // a folder where the file should be
    shell::SettingsStore store(conf(), messages);
    ASSERT_EQ(messages.errors.size(), 1);

    store.write_integer("HiScore2", 70);
    EXPECT_EQ(store.read_integer("HiScore2", 0), 70);
    // After a failed read the store never tries to write, so no second error appears and the
    // folder stays as it is.
    EXPECT_EQ(messages.errors.size(), 1);
    EXPECT_TRUE(QFileInfo(conf()).isDir());
}

TEST_F(SettingsStoreTest, FullDiskLeavesTheFileAsItWas) {
    const struct {
        const char* name;
        QByteArray before;
    } cases[] = {
        {"clean", "[General]\nHiScore1=500\nKey1=7\n"},
        {"with a line that is no value", "[General]\nHiScore1=500\nthis line is no key\nKey1=7\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = folder.filePath(QString::fromUtf8(c.name) + "/KorvelQ50.conf");
        write_raw(path, c.before);
        dialog_test::RecordingMessages told;
        shell::SettingsStore store(path, told);

        // A file size limit makes every write fail as a full disk does, even for root.
        const auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit old_limit{};
        getrlimit(RLIMIT_FSIZE, &old_limit);
        rlimit limit = old_limit;
        // An 8-byte limit is shorter than either file's text, so no complete rewrite fits.
        limit.rlim_cur = 8;
        setrlimit(RLIMIT_FSIZE, &limit);
        store.write_integer("HiScore1", 600);
        store.write_integer("HiScore2", 20);
        setrlimit(RLIMIT_FSIZE, &old_limit);
        std::signal(SIGXFSZ, old_handler);

        // The file keeps the bytes it had before the failed writes.
        EXPECT_EQ(read_raw(path), c.before);
        EXPECT_EQ(told.errors.size(), 1);
        // Values that could not be saved are still read back from memory.
        EXPECT_EQ(store.read_integer("HiScore1", 0), 600);
        EXPECT_EQ(store.read_integer("HiScore2", 0), 20);

        // With the limit lifted this write succeeds; a fresh store then sees it alongside the
        // untouched Key1, and no new error is reported.
        store.write_integer("Key2", 3);
        shell::SettingsStore again(path, told);
        EXPECT_EQ(again.read_integer("Key2", 0), 3);
        EXPECT_EQ(again.read_integer("Key1", 0), 7);
        EXPECT_EQ(told.errors.size(), 1);
    }
}

TEST_F(SettingsStoreTest, ReadOnlyFolderLeavesTheFileAsItWas) {
    // The root user can write in a folder without write permission, which would defeat the test.
    if (geteuid() == 0) GTEST_SKIP() << "running as root, a read-only folder does not stop writes";
    const QByteArray before = "[General]\nHiScore1=500\n";
    write_raw(conf(), before);
    const QString velmora = folder.filePath("Velmora");
    // The folder loses its write permission and the file becomes read-only, so neither a new file
    // nor the old one can be written.
    QFile::setPermissions(velmora, QFile::ReadOwner | QFile::ExeOwner);
    QFile::setPermissions(conf(), QFile::ReadOwner);
    {
        shell::SettingsStore store(conf(), messages);
        store.write_integer("HiScore1", 600);
        EXPECT_EQ(store.read_integer("HiScore1", 0), 600);
    }
    // Write permission comes back so the file can be read and the temporary folder removed.
    QFile::setPermissions(velmora, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_EQ(read_raw(conf()), before);
    EXPECT_EQ(messages.errors.size(), 1);
}

TEST_F(SettingsStoreTest, UnreadableFileIsNeverReplaced) {
    if (geteuid() == 0) GTEST_SKIP() << "running as root, every file can be read";
    const QByteArray before = "[General]\nHiScore1=500\n";
    write_raw(conf(), before);
    // The file is made write-only, so the store cannot read it and must not overwrite what it
    // cannot see.
    QFile::setPermissions(conf(), QFile::WriteOwner);
    {
        shell::SettingsStore store(conf(), messages);
        EXPECT_EQ(messages.errors.size(), 1);
        store.write_integer("HiScore2", 20);
        EXPECT_EQ(store.read_integer("HiScore2", 0), 20);
    }
    QFile::setPermissions(conf(), QFile::ReadOwner | QFile::WriteOwner);
    EXPECT_EQ(read_raw(conf()), before);
    EXPECT_EQ(messages.errors.size(), 1);
}

TEST_F(SettingsStoreTest, TwoProgramsKeepEachOthersValues) {
    shell::SettingsStore first(conf(), messages);
    first.write_integer("Key1", 2);

    // The child builds its own store on the same file. It reports errors through its exit code and
    // leaves with _exit, so the parent's objects, among them the QTemporaryDir that would delete
    // the folder, are not destroyed in the child.
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        dialog_test::RecordingMessages child_messages;
        shell::SettingsStore second(conf(), child_messages);
        second.write_integer("HiScore2", 20);
        _exit(child_messages.errors.isEmpty() ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

    // The parent's store writes after the child did, and the child's HiScore2 must survive, so a
    // write cannot simply replace the file with the parent's values.
    first.write_integer("HiScore1", 10);
    shell::SettingsStore reader(conf(), messages);
    EXPECT_EQ(reader.read_integer("HiScore1", 0), 10);
    EXPECT_EQ(reader.read_integer("HiScore2", 0), 20);
    EXPECT_EQ(reader.read_integer("Key1", 0), 2);
    EXPECT_TRUE(messages.errors.isEmpty());
}

// Two copies of the program, both started before either wrote, end games in turn; the other copy runs in
// a process of its own, as it would. Each keeps what the file holds, not what it read at start.
TEST_F(SettingsStoreTest, TwoProgramsEndingGamesInTurnKeepTheHigherScore) {
    write_raw(conf(), "[General]\nHiScore1=0\n");
    shell::SettingsStore first(conf(), messages);
    shell::SettingsStore other(conf(), messages);
    const struct {
        bool by_other;
        bool reset; // "Reset Hiscores" instead of a game's end
        int score;
        int kept; // what the copy then shows and the file holds
    } turns[] = {
        {true, false, 40, 40}, {false, false, 20, 40}, {false, false, 50, 50}, {true, false, 45, 50},
        {true, false, 50, 50}, {true, true, 0, 0},     {false, false, 30, 30},
    };
    // Trace of the turns: other scores 40, giving 40. First scores 20 and keeps the file's 40.
    // First scores 50, giving 50. Other scores 45, then 50, and keeps 50. Other resets, giving 0.
    // Then first's 30 is kept, although first had seen 50 earlier.
    for (const auto& t : turns) {
        SCOPED_TRACE(testing::Message()
                     << (t.by_other ? "other " : "first ") << (t.reset ? "resets" : "scores ") << t.score);
        const auto turn = [&t](shell::SettingsStore& store) {
            if (t.reset) {
                store.write_integer("HiScore1", 0);
                return 0;
            }
            // The copy's own high score at start was 0.
            return store.raise_integer("HiScore1", t.score, 0);
        };
        if (t.by_other) {
            const pid_t child = fork();
            ASSERT_NE(child, -1);
            // Other's turns run in forked children, so nothing a turn changes in memory returns to
            // the parent's other; each of its turns starts from the store as it was built.
            if (child == 0) _exit(turn(other) == t.kept ? 0 : 1);
            int status = 0;
            waitpid(child, &status, 0);
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        } else {
            EXPECT_EQ(turn(first), t.kept);
        }
        // A fresh store checks what the file holds after each turn.
        shell::SettingsStore reader(conf(), messages);
        EXPECT_EQ(reader.read_integer("HiScore1", -1), t.kept);
    }
    EXPECT_TRUE(messages.errors.isEmpty());
}

// Runs one write in a child process that is killed if the write is not done within a third of the 30 s
// QSettings waits for a lock it cannot read to grow stale: far more than any write needs, far less than a
// stall.
bool writes_without_stalling(const QString& path, const char* name, int value) {
    const pid_t child = fork();
    if (child == 0) {
        // SIGALRM's default action ends the child after 10 s; the child then did not exit
        // normally, so the check below yields false.
        alarm(10);
        dialog_test::RecordingMessages child_messages;
        shell::SettingsStore store(path, child_messages);
        store.write_integer(name, value);
        _exit(child_messages.errors.isEmpty() ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // A failed fork (child -1) also counts as a stall.
    return child > 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// A program killed while writing can leave QSettings' lock files behind: empty, so they name no process, or
// naming a process id that is in use again (here our own).
TEST_F(SettingsStoreTest, LeftoverLockFilesDelayNoWriteAndLoseNoValue) {
    // A lock file's lines give the process id, the program name, and the host, ending in a
    // newline; this one names our own running process.
    const QByteArray own_process = QByteArray::number(QCoreApplication::applicationPid()) + "\ntest_shell\n" +
                                   QSysInfo::machineHostName().toUtf8() + "\n";
    const struct {
        const char* name;
        const char* suffix;
        QByteArray content;
    } cases[] = {
        {"empty lock", ".lock", ""},
        {"lock naming a running process", ".lock", own_process},
        {"empty lock on removing a stale lock", ".lock.rmlock", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        write_raw(conf(), "[General]\nHiScore1=500\nKey1=7\n");
        // The removal case also leaves a .lock naming another process id and host beside the empty
        // .rmlock.
        if (QByteArrayView(c.suffix) == ".lock.rmlock") write_raw(conf() + ".lock", "999999999\n\ngone\n");
        write_raw(conf() + c.suffix, c.content);

        EXPECT_TRUE(writes_without_stalling(conf(), "HiScore2", 20));
        shell::SettingsStore reader(conf(), messages);
        EXPECT_EQ(reader.read_integer("HiScore1", 0), 500);
        EXPECT_EQ(reader.read_integer("Key1", 0), 7);
        EXPECT_EQ(reader.read_integer("HiScore2", 0), 20);
    }
    EXPECT_TRUE(messages.errors.isEmpty());
}

// A complete settings file, as QSettings writes one: the section line, then one whole value per line.
bool complete(const QByteArray& text) {
    // A value line holds a name of letters and digits, then an optional minus sign and digits.
    static const QRegularExpression value_line(QStringLiteral("^[A-Za-z0-9]+=-?[0-9]+$"));
    if (!text.startsWith("[General]\n") || !text.endsWith('\n')) return false;
    // Dropping the final newline keeps split from yielding an empty last element. Element 0 is the
    // section line, which the check below skips.
    const QList<QByteArray> lines = text.chopped(1).split('\n');
    return std::all_of(lines.begin() + 1, lines.end(), [](const QByteArray& line) {
        return value_line.match(QString::fromLatin1(line)).hasMatch();
    });
}

// The value the file holds for `name`, or 0.
int value_in(const QByteArray& text, const QByteArray& name) {
    for (const QByteArray& line : text.split('\n'))
        if (line.startsWith(name + '=')) return line.mid(name.size() + 1).toInt();
    return 0;
}

// Another program writing one value in a loop (settings_writer), killed by the test.
class Writer {
  public:
    Writer(const QString& conf, const char* name, const QString& log) : name_(name), log_(log) {
        QFile::remove(log);
        // Everything the child needs is made before the fork: it may only call exec.
        const QByteArray file = QFile::encodeName(conf), log_file = QFile::encodeName(log);
        pid_ = fork();
        if (pid_ == 0) {
            // The writer program is given the settings file, the value name to write, and the log
            // file it reports saved values to.
            execl(SETTINGS_WRITER, SETTINGS_WRITER, file.constData(), name, log_file.constData(), nullptr);
            // 127 is returned only if exec failed, so such a child exits by itself and kill_it
            // returns false.
            _exit(127);
        }
    }
    ~Writer() { kill_it(); }
    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;

    const QByteArray& name() const { return name_; }
    // The last value the writer saw saved; 0 before its first write returned.
    int last_saved() const {
        QFile file(log_);
        if (!file.open(QIODevice::ReadOnly)) return 0;
        const QList<QByteArray> lines = file.readAll().split('\n');
        // Each logged value ends in a newline, so the last element of the split is empty and the
        // one before it is the latest value: "1\n2\n" gives 2. If the kill lands mid-line, "1\n2"
        // gives 1.
        return lines.size() < 2 ? 0 : lines[lines.size() - 2].toInt();
    }
    // False if it had ended by itself (it ends only when a write failed).
    bool kill_it() {
        // Once the process has been reaped, pid_ is -1, so a second call, as from the destructor,
        // sends no signal.
        if (pid_ <= 0) return false;
        kill(pid_, SIGKILL);
        int status = 0;
        waitpid(std::exchange(pid_, -1), &status, 0);
        // True only if this SIGKILL ended the process; a writer that exited earlier gives false.
        return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    }

  private:
    QByteArray name_;
    QString log_;
    pid_t pid_ = -1;
};

// Writers killed at random moments, often two at once, some of them while the other holds the lock: the
// file is always whole, no saved value is lost, and no leftover of theirs delays the next write.
TEST_F(SettingsStoreTest, ProgramsKilledWhileWritingLeaveAWholeFileAndLoseNoSavedValue) {
    write_raw(conf(), "[General]\nKey1=7\n");
    std::mt19937 random(14);
    std::map<QByteArray, int> before; // each name's value when the round began
    for (int round = 0; round < 100; ++round) {
        SCOPED_TRACE(round);
        std::vector<std::unique_ptr<Writer>> writers;
        // Rounds that are not multiples of 3 run both writers. The others run one, alternating:
        // round 0 HiScore1, round 3 HiScore2, round 6 HiScore1.
        const bool two = round % 3 != 0;
        if (two || round % 2 == 0)
            writers.push_back(std::make_unique<Writer>(conf(), "HiScore1", folder.filePath("log1")));
        if (two || round % 2 == 1)
            writers.push_back(std::make_unique<Writer>(conf(), "HiScore2", folder.filePath("log2")));

        // Kills land while the loops run: at a random moment after a first saved value. The file is read
        // meanwhile, as another copy of the program would read it.
        QDeadlineTimer deadline(10000);
        // For up to 10 s, the test waits for the first writer's first logged save, checking on
        // every pass that the file is whole.
        while (writers.front()->last_saved() == 0 && !deadline.hasExpired()) {
            const QByteArray seen = read_raw(conf());
            ASSERT_TRUE(complete(seen)) << seen.constData();
        }
        // The kill lands 0 to 19999 microseconds after that first logged save.
        usleep(static_cast<useconds_t>(random() % 20000));
        for (const auto& writer : writers)
            ASSERT_TRUE(writer->kill_it()) << writer->name().constData() << " stopped by itself";

        const QByteArray left = read_raw(conf());
        ASSERT_TRUE(complete(left)) << left.constData();
        EXPECT_EQ(value_in(left, "Key1"), 7);
        for (const auto& writer : writers) {
            // The write in flight at the kill may have been saved before it was logged.
            const int saved = writer->last_saved(), found = value_in(left, writer->name());
            // A writer that logged nothing may still have landed one unlogged write, so the file
            // holds either the value from before the round (0 in the first round, from the map's
            // default) or 1.
            if (saved == 0)
                EXPECT_TRUE(found == before[writer->name()] || found == 1) << writer->name().constData();
            else
                EXPECT_TRUE(found == saved || found == saved + 1)
                    << writer->name().constData() << " saved " << saved << ", the file holds " << found;
            // This round's result becomes the starting value for the next round.
            before[writer->name()] = found;
        }

        // The Key2 write must finish before the child's alarm ends it, even with whatever lock
        // files the killed writers left.
        ASSERT_TRUE(writes_without_stalling(conf(), "Key2", round));
        EXPECT_EQ(value_in(read_raw(conf()), "Key2"), round);
    }
    EXPECT_TRUE(messages.errors.isEmpty());
}

TEST_F(SettingsStoreTest, FilesThatAreNoSettingsFileAreNeitherReadNorReplaced) {
    const struct {
        const char* name;
        std::function<void(const QString&)> make;
        const char* told;
    } cases[] = {
        {"named pipe", [](const QString& path) { ASSERT_EQ(mkfifo(QFile::encodeName(path), 0600), 0); },
         "not a regular file"},
        {"oversized",
         [](const QString& path) {
             QFile file(path);
             ASSERT_TRUE(file.open(QIODevice::WriteOnly));
             file.write("[General]\nHiScore1=500\n");
             // Resizing pads the file to 2 MiB, which the store refuses as too large.
             file.resize(2 * 1024 * 1024);
         },
         "too large"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = folder.filePath(QString::fromUtf8(c.name) + "/KorvelQ50.conf");
        QDir().mkpath(QFileInfo(path).path());
        c.make(path);
        const QFileInfo before(path);
        dialog_test::RecordingMessages told;
        shell::SettingsStore store(path, told);
        EXPECT_EQ(store.read_integer("HiScore1", 0), 0);
        store.write_integer("HiScore1", 600);
        EXPECT_EQ(store.read_integer("HiScore1", 0), 600);
        ASSERT_EQ(told.errors.size(), 1);
        EXPECT_TRUE(told.errors[0].contains(QLatin1String(c.told))) << told.errors[0].toStdString();
        const QFileInfo after(path);
        // Neither file was read or replaced: size and kind are unchanged, and the new value lives
        // only in memory.
        EXPECT_EQ(after.size(), before.size());
        EXPECT_EQ(after.isFile(), before.isFile());
    }
}

TEST_F(SettingsStoreTest, DefaultFileIsInTheUsersConfigurationFolder) {
    const QByteArray saved_xdg = qgetenv("XDG_CONFIG_HOME");
    const QByteArray saved_home = qgetenv("HOME");
    const bool had_xdg = qEnvironmentVariableIsSet("XDG_CONFIG_HOME");
    const bool had_home = qEnvironmentVariableIsSet("HOME");
    const QString home = folder.filePath("home");
    // A service or a cleared environment has no HOME; the root folder is not the user's.
    const QString user_home = QFile::decodeName(::getpwuid(::getuid())->pw_dir);
    const struct {
        const char* name;
        std::optional<QString> xdg;
        std::optional<QString> home;
        QString folder;
    } cases[] = {
        {"XDG_CONFIG_HOME", folder.path(), home, folder.path()},
        {"HOME alone", std::nullopt, home, home + "/.config"},
        {"a relative XDG_CONFIG_HOME counts for nothing", "config", home, home + "/.config"},
        {"neither", std::nullopt, std::nullopt, user_home + "/.config"},
        {"an empty HOME", QString(), QString(), user_home + "/.config"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case sets or clears both variables before asking for the default path.
        for (const auto& [name, value] : {std::pair{"XDG_CONFIG_HOME", c.xdg}, std::pair{"HOME", c.home}}) {
            if (value)
                qputenv(name, value->toUtf8());
            else
                qunsetenv(name);
        }
        EXPECT_EQ(shell::SettingsStore::default_file_path(), c.folder + "/Velmora/KorvelQ50.conf");
    }
    // The variables are put back as they were, set or unset, so the tests that follow see the
    // original environment.
    for (const auto& [name, had, value] :
         {std::tuple{"XDG_CONFIG_HOME", had_xdg, saved_xdg}, std::tuple{"HOME", had_home, saved_home}}) {
        if (had)
            qputenv(name, value);
        else
            qunsetenv(name);
    }
}

} // namespace
