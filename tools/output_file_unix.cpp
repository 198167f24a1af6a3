// SPDX-License-Identifier: GPL-3.0-or-later
// The output file on Linux: the temporary has no name until it is complete (O_TMPFILE), so that
// not even a killed run leaves one behind; where the folder's file system makes no unnamed
// file, the temporary is named at once and removed should SIGINT, SIGTERM or SIGHUP end the
// program.
#include "output_file.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <utility>

namespace tolmerin {

namespace {

// Links followed to the file they name before giving up, as Linux counts them.
constexpr int kMaxLinks = 40;
// Names tried for a temporary, beside one a dead run of the same process id may have left.
constexpr int kNameAttempts = 100;

// The names of temporaries to remove should a signal end the program; null: a free slot. This
// program writes one output file at a time.
std::atomic<const char*> pendingRemovals[4];
static_assert(std::atomic<const char*>::is_always_lock_free, "read by a signal handler");

// Runs as a signal handler: async-signal-safe calls only.
void remove_pending_and_end(int signal_number)
{
    for (const std::atomic<const char*>& slot : pendingRemovals) {
        if (const char* name = slot.load())
            unlink(name);
    }
    // SA_RESETHAND made the action the default again, so the signal ends the program as it would
    // have without this handler.
    raise(signal_number);
}

void remove_pending_on_ending_signals()
{
    static const bool installed = [] {
        for (const int signal_number : {SIGINT, SIGTERM, SIGHUP}) {
            struct sigaction action = {};
            // A signal the program was started ignoring (nohup) stays ignored.
            if (sigaction(signal_number, nullptr, &action) != 0 || action.sa_handler == SIG_IGN)
                continue;
            action.sa_handler = remove_pending_and_end;
            sigemptyset(&action.sa_mask);
            action.sa_flags = SA_RESETHAND;
            sigaction(signal_number, &action, nullptr);
        }
        return true;
    }();
    static_cast<void>(installed);
}

void add_pending(const char* name)
{
    remove_pending_on_ending_signals();
    for (std::atomic<const char*>& slot : pendingRemovals) {
        const char* free = nullptr;
        if (slot.compare_exchange_strong(free, name))
            return;
    }
}

void drop_pending(const char* name)
{
    for (std::atomic<const char*>& slot : pendingRemovals) {
        const char* held = name;
        slot.compare_exchange_strong(held, nullptr);
    }
}

// Removes the temporary of that name, if it has one.
void remove_named(const std::string& name)
{
    if (name.empty())
        return;
    unlink(name.c_str());
    drop_pending(name.c_str());
}

// Follows path to the end of its chain of symbolic links; info is the lstat of where it ends.
// 0, or the errno of what failed (ENOENT: nothing stands there).
int follow_links(std::string& path, struct stat& info)
{
    for (int links = 0; links <= kMaxLinks; ++links) {
        if (lstat(path.c_str(), &info) != 0)
            return errno;
        if (!S_ISLNK(info.st_mode))
            return 0;
        std::error_code error;
        const std::filesystem::path link = std::filesystem::read_symlink(path, error);
        if (error)
            return error.value();
        // A relative link is read from the folder it stands in; an absolute one replaces it.
        path = (std::filesystem::path(path).parent_path() / link).string();
    }
    return ELOOP;
}

std::string folder_of(const std::string& path)
{
    const std::string folder = std::filesystem::path(path).parent_path().string();
    return folder.empty() ? std::string(".") : folder;
}

// Gives the unnamed file fd the name; 0 or an errno.
int link_unnamed(int fd, const char* name)
{
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    if (linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name, AT_SYMLINK_FOLLOW) == 0)
        return 0;
    // Without /proc; this needs a privilege that /proc does not.
    if (errno == ENOENT && linkat(fd, "", AT_FDCWD, name, AT_EMPTY_PATH) == 0)
        return 0;
    return errno;
}

// Makes a temporary beside target with make(name), which gives 0 or an errno, under the first
// free name; the name is pending removal from before it exists until the caller drops it. 0, or
// the errno of the failure, name then empty.
template <typename Make> int make_named(const std::string& target, std::string& name, Make make)
{
    const std::string base = target + ".tolmerin-" + std::to_string(getpid());
    int error = EEXIST;
    for (int attempt = 0; attempt < kNameAttempts && error == EEXIST; ++attempt) {
        name = attempt == 0 ? base : base + "-" + std::to_string(attempt);
        add_pending(name.c_str());
        error = make(name.c_str());
        if (error != 0)
            drop_pending(name.c_str());
    }
    if (error != 0)
        name.clear();
    return error;
}

// The temporary takes the owner, group and permissions of the file it replaces, as far as the
// user may give them; 0 or an errno.
int keep_owner_and_mode(int fd, const struct stat& replaced)
{
    if (fchown(fd, replaced.st_uid, replaced.st_gid) != 0) {
        if (errno != EPERM)
            return errno;
        // The owner is not the user's to give; the group may be, to a member of it.
        if (fchown(fd, static_cast<uid_t>(-1), replaced.st_gid) != 0 && errno != EPERM)
            return errno;
    }
    return fchmod(fd, replaced.st_mode & 07777) == 0 ? 0 : errno;
}

} // namespace

OutputFile::OutputFile(std::string path)
    : path_(std::move(path))
{
    std::string target = path_;
    struct stat info = {};
    const int found = follow_links(target, info);
    if (found != 0 && found != ENOENT) {
        fail(std::strerror(found));
        return;
    }
    if (found == 0 && !S_ISREG(info.st_mode)) {
        stream_ = std::fopen(target.c_str(), "wbe");
        if (stream_ == nullptr)
            fail(std::strerror(errno));
        return;
    }
    const bool replaces = found == 0;
    // A file the user may not write is not replaced either, as ">" would not write it.
    if (replaces && faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0) {
        fail(std::strerror(errno));
        return;
    }
    // Until it has the permissions of the file it replaces, the temporary is the user's alone.
    const mode_t mode = replaces ? 0600 : 0666;
    // Some file systems make no unnamed file (EOPNOTSUPP; EISDIR or ENOENT before Linux 3.11);
    // whatever the reason, a named one is tried, and its failure told.
    int fd = open(folder_of(target).c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, mode);
    if (fd < 0) {
        const int error = make_named(target, temporary_, [&fd, mode](const char* name) {
            fd = open(name, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
            return fd < 0 ? errno : 0;
        });
        if (error != 0) {
            fail(std::strerror(error));
            return;
        }
    }
    const int kept = replaces ? keep_owner_and_mode(fd, info) : 0;
    if (kept == 0)
        stream_ = fdopen(fd, "wb");
    if (stream_ == nullptr) {
        fail(std::strerror(kept != 0 ? kept : errno));
        close(fd);
        remove_named(temporary_);
        return;
    }
    target_ = target;
}

OutputFile::~OutputFile()
{
    if (stream_ == nullptr)
        return;
    std::fclose(stream_);
    remove_named(temporary_);
}

bool OutputFile::commit()
{
    if (stream_ == nullptr)
        return false;
    std::FILE* const stream = std::exchange(stream_, nullptr);
    int error = 0;
    if (target_.empty()) {
        if (std::fclose(stream) != 0)
            error = errno;
    } else {
        const int fd = fileno(stream);
        // On the disk before it replaces anything, so that a crash leaves the old file or the new.
        if (std::fflush(stream) != 0 || fsync(fd) != 0)
            error = errno;
        if (error == 0 && temporary_.empty())
            error = make_named(
                target_, temporary_, [fd](const char* name) { return link_unnamed(fd, name); });
        if (std::fclose(stream) != 0 && error == 0)
            error = errno;
        if (error == 0 && std::rename(temporary_.c_str(), target_.c_str()) != 0)
            error = errno;
        if (error != 0)
            remove_named(temporary_);
        else
            drop_pending(temporary_.c_str());
    }
    if (error != 0)
        fail(std::strerror(error));
    return error == 0;
}

} // namespace tolmerin
