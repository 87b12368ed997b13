#include "platform/render/decoding_threads.h"

#include "platform/render/patches.h"
#include "platform/render/png_reader.h"

namespace sunny {
namespace {

/// What decoded pictures that are still to be drawn may hold. Beyond it the oldest are let go, and decoded again
/// if they are drawn after all: a picture can be asked for and then never shown.
constexpr std::size_t mostWaiting = std::size_t{32} << 20;

std::size_t bytesOf(const Bitmap& bitmap)
{
    return bitmap.pixels.capacity() * sizeof(Pixel);
}

} // namespace

bool decodeWithPatches(const std::string& path, Bitmap& bitmap, std::vector<Patch>& patches)
{
    if (!pngReaderOfThisThread().read(path, bitmap))
        return false;
    patches = patchesOf(bitmap);
    return true;
}

class DecodingThreads::Job {
public:
    explicit Job(std::string path) : path(std::move(path)) {}

    /// A job let go returns to `Queued`, and is decoded by whoever finishes it.
    enum class State { Queued, Decoding, Done };

    const std::string path;
    State state = State::Queued;
    bool decoded = false;
    Bitmap bitmap;
    std::vector<Patch> patches;
};

DecodingThreads::~DecodingThreads()
{
    {
        const std::scoped_lock lock(mutex);
        stopping = true;
    }
    changed.notify_all();
    for (std::thread& thread : threads)
        thread.join();
}

std::shared_ptr<DecodingThreads::Job> DecodingThreads::start(std::string path)
{
    auto job = std::make_shared<Job>(std::move(path));
    {
        const std::scoped_lock lock(mutex);
        queue.push_back(job);
        while (threads.size() < static_cast<std::size_t>(threadCount))
            threads.emplace_back(&DecodingThreads::work, this);
    }
    changed.notify_one();
    return job;
}

Bitmap* DecodingThreads::finish(Job& job, Bitmap& here, std::vector<Patch>& patches)
{
    std::unique_lock lock(mutex);
    changed.wait(lock, [&job] { return job.state != Job::State::Decoding; });
    if (job.state == Job::State::Done) {
        forget(&job);
        patches = std::move(job.patches);
        return job.decoded ? &job.bitmap : nullptr;
    }
    // Not begun, or let go: decoded here, rather than waiting behind the queue. A thread that comes to it later
    // passes it by.
    job.state = Job::State::Decoding;
    lock.unlock();
    const bool decoded = decodeWithPatches(job.path, here, patches);
    lock.lock();
    job.state = Job::State::Done;
    return decoded ? &here : nullptr;
}

void DecodingThreads::forget(const Job* job)
{
    std::erase_if(waiting, [this, job](const Waiting& each) {
        const auto held = each.job.lock();
        const bool gone = !held || held.get() == job; // a job whose picture is gone has taken its memory along
        if (gone)
            waitingBytes -= each.bytes;
        return gone;
    });
}

void DecodingThreads::letGoOfTheOldest()
{
    forget(nullptr);
    while (waitingBytes > mostWaiting && !waiting.empty()) {
        const std::shared_ptr<Job> oldest = waiting.front().job.lock();
        waitingBytes -= waiting.front().bytes;
        waiting.pop_front();
        if (!oldest) // its picture went just now
            continue;
        oldest->bitmap = {};
        oldest->patches = {};
        oldest->decoded = false;
        oldest->state = Job::State::Queued;
    }
}

void DecodingThreads::work()
{
    std::unique_lock lock(mutex);
    while (true) {
        changed.wait(lock, [this] { return stopping || !queue.empty(); });
        if (stopping)
            return;
        const std::shared_ptr<Job> job = std::move(queue.front());
        queue.pop_front();
        if (job->state != Job::State::Queued || job.use_count() == 1) // taken, or its picture is gone
            continue;
        job->state = Job::State::Decoding;
        lock.unlock();
        const bool decoded = decodeWithPatches(job->path, job->bitmap, job->patches);
        lock.lock();
        job->decoded = decoded;
        job->state = Job::State::Done;
        waiting.push_back({job, bytesOf(job->bitmap)});
        waitingBytes += waiting.back().bytes;
        letGoOfTheOldest();
        changed.notify_all();
    }
}

} // namespace sunny
