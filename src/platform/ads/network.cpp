// The simulated ad network: records, the timed task queue, the network thread,
// and the controls for tests and the script driver.
#include "platform/ads/network.h"

#include <cstdlib>

#include <algorithm>
#include <chrono>
#include <exception>

#include "platform/ads/ad.h"
#include "platform/ads/network_overlay.h"
#include "platform/engine/log.h"
#include "platform/engine/overlay.h"

namespace ov::ads {

namespace {

// Plays an ad network inside the process. Register gives a handle its record, Load and Show move
// that record through its states, and the resulting callbacks wait in queue_, ordered by due time
// and then sequence number. Pump runs them, on a worker thread in Threaded mode or inside Tick,
// WaitDue and WaitIdle in MainLoop mode. One mutex_ guards records, queue and the shown_ slot;
// methods ending in Locked expect the caller to hold it. View copies the state out for drawing,
// while AdvanceWatch and ClickBanner feed viewing time and taps back into the queue.
double SteadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

std::chrono::steady_clock::duration RealWait(double seconds) {
    // Clamped before the cast so that a huge timeout cannot overflow the clock's duration: 7200
    // becomes 3600 seconds, and -2 becomes 0, a single immediate check.
    seconds = std::clamp(seconds, 0.0, 3600.0);
    return std::chrono::duration_cast<std::chrono::steady_clock::duration>(
        std::chrono::duration<double>(seconds));
}

std::string Describe(AdFormat format, uint64_t id, const std::string& unitId) {
    return std::string(FormatTitle(format)) + " ad " + std::to_string(id) + " (" + unitId + ")";
}

}  // namespace

const char* StateText(AdState state) {
    switch (state) {
        case AdState::Created: return "created";
        case AdState::Loading: return "loading";
        case AdState::Loaded: return "loaded";
        case AdState::FailedToLoad: return "failed to load";
        case AdState::Showing: return "showing";
        case AdState::Shown: return "shown";
        case AdState::Destroyed: return "destroyed";
    }
    return "unknown";
}

// Never destroyed: ad handles held by registered instances are released during
// the process's exit, after function-local statics are gone. Its thread stops
// at exit; a handle released later only drops its record.
Network& Network::Instance() {
    static Network* network = [] {
        auto* n = new Network;
        std::atexit([] { Instance().Shutdown(); });
        return n;
    }();
    return *network;
}

Network::Network() : clock_(SteadySeconds), overlay_(std::make_unique<NetworkOverlay>(*this)) {}

Network::~Network() {
    Shutdown();
    Shown dropped;
    std::lock_guard lock(mutex_);
    dropped = std::move(shown_);   // the shown ad's handle is released after the lock
    shown_ = Shown{};
}

void Network::Attach() {
    // attached_ turns a repeated call into a no-op, so the overlay is registered once.
    if (attached_) return;
    Overlays::Register(overlay_.get(), kOverlayZOrder);
    attached_ = true;
}

void Network::Detach() {
    if (!attached_) return;
    Overlays::Unregister(overlay_.get());
    attached_ = false;
}

void Network::Shutdown() {
    if (OnNetworkThread()) {
        Log::Warning("ads/network.cpp Shutdown: called from a network callback; the network thread cannot stop itself");
        return;
    }
    // Declared outside the locked blocks, so the dropped tasks, and any ad handles they hold, are
    // destroyed with mutex_ free. Without a running worker the method returns early and leaves the
    // queue as it is.
    Queue dropped;
    {
        std::lock_guard lock(mutex_);
        if (!worker_.joinable()) return;
    }
    StopWorker();
    {
        std::lock_guard lock(mutex_);
        dropped.swap(queue_);
    }
    // The queue is now empty, so a thread blocked in WaitIdle or WaitDue has to check its
    // condition again.
    idleCv_.notify_all();
}

void Network::StopWorker() {
    {
        std::lock_guard lock(mutex_);
        if (!worker_.joinable()) return;
        // Pump and WorkerLoop test this between tasks, so a callback in progress finishes but the
        // rest of the backlog stays in the queue.
        stopping_ = true;
    }
    workCv_.notify_all();
    // Joined without mutex_, because the worker needs that lock to finish its task and leave its
    // loop.
    worker_.join();
    {
        std::lock_guard lock(mutex_);
        // Cleared again so that a later EnqueueLocked can start a fresh worker.
        stopping_ = false;
    }
    // Thread IDs can be reused once a thread has been joined; a stale value would make
    // OnNetworkThread true for an unrelated thread.
    workerId_ = std::thread::id{};
}

void Network::SetMode(Mode mode) {
    if (OnNetworkThread()) {
        Log::Warning("ads/network.cpp SetMode: called from a network callback; the mode changes between callbacks only");
        return;
    }
    {
        std::lock_guard lock(mutex_);
        mode_ = mode;
        // Tasks queued in MainLoop mode have no worker yet, so one is started here instead of
        // waiting for the next enqueue.
        if (mode == Mode::Threaded && !queue_.empty()) EnsureWorkerLocked();
    }
    // Runs after the lock is released, since StopWorker takes it itself. Pending tasks stay queued
    // for the next Tick.
    if (mode == Mode::MainLoop) StopWorker();
}

Network::Mode Network::mode() const {
    std::lock_guard lock(mutex_);
    return mode_;
}

// ---- time ----

void Network::SetClock(std::function<double()> clock) {
    {
        std::lock_guard lock(mutex_);
        // The clock is read with mutex_ held, here and in NowLocked, so a host clock must not call
        // back into a Network method that locks.
        double before = clock_();
        clock_ = clock ? std::move(clock) : std::function<double()>(SteadySeconds);
        double after = clock_();
        // Pending tasks keep the delay they had left.
        Queue rekeyed;
        // Shifts each due time by the jump between clocks: a task due at 10 when the old clock
        // reads 7 and the new one 100 becomes due at 103, still 3 seconds away. The sequence
        // number is kept, so ties stay in order.
        for (auto& [key, task] : queue_) rekeyed.emplace(std::make_pair(key.first - before + after, key.second), std::move(task));
        queue_.swap(rekeyed);
    }
    workCv_.notify_all();
}

double Network::Now() const {
    std::lock_guard lock(mutex_);
    return NowLocked();
}

double Network::NowLocked() const { return clock_(); }

void Network::Tick() {
    if (mode() == Mode::MainLoop) {
        PumpHere();
        return;
    }
    { std::lock_guard lock(mutex_); }
    // Passing through mutex_ first means a worker that has just read the old time is already
    // waiting when this notification arrives, so the wake-up is not lost.
    workCv_.notify_all();
}

bool Network::WaitDue(double timeoutSeconds) {
    if (OnNetworkThread()) {
        Log::Warning("ads/network.cpp WaitDue: called from a network callback, which would wait for itself");
        return false;
    }
    if (mode() == Mode::MainLoop) {
        PumpHere();   // nothing due is left when it returns
        return true;
    }
    Tick();
    std::unique_lock lock(mutex_);
    // Returns false if the time runs out first. A running task has already left the queue, so
    // running_ has to be tested as well as the earliest due time; tasks due later do not hold up
    // the wait.
    return idleCv_.wait_for(lock, RealWait(timeoutSeconds), [&] {
        return !running_ && (queue_.empty() || queue_.begin()->first.first > NowLocked());
    });
}

bool Network::WaitIdle(double timeoutSeconds) {
    if (OnNetworkThread()) {
        Log::Warning("ads/network.cpp WaitIdle: called from a network callback, which would wait for itself");
        return false;
    }
    if (mode() == Mode::MainLoop) {
        PumpHere();   // later tasks fall due only as the clock moves: no waiting here
        std::lock_guard lock(mutex_);
        // False here means that tasks with a later due time remain.
        return !running_ && queue_.empty();
    }
    Tick();
    std::unique_lock lock(mutex_);
    return idleCv_.wait_for(lock, RealWait(timeoutSeconds), [&] { return !running_ && queue_.empty(); });
}

bool Network::OnNetworkThread() const { return workerId_.load() == std::this_thread::get_id(); }

void Network::EnqueueLocked(double delay, std::function<void()> task) {
    // The rising sequence number keeps keys unique and runs tasks with equal due times in the
    // order they were queued. A negative delay counts as zero.
    queue_.emplace(std::make_pair(NowLocked() + std::max(0.0, delay), ++taskSeq_), std::move(task));
    if (mode_ == Mode::Threaded) EnsureWorkerLocked();
    workCv_.notify_all();
}

void Network::EnsureWorkerLocked() {
    if (worker_.joinable()) return;
    // The caller holds mutex_, which WorkerLoop takes first, so workerId_ is set before the new
    // thread can run a task.
    worker_ = std::thread([this] { WorkerLoop(); });
    workerId_ = worker_.get_id();
}

void Network::WorkerLoop() {
    std::unique_lock lock(mutex_);
    while (!stopping_) {
        if (queue_.empty()) {
            // A wake-up proves nothing by itself; the loop goes round to test stopping_, the queue
            // and the clock again.
            workCv_.wait(lock);
            continue;
        }
        double remaining = queue_.begin()->first.first - NowLocked();
        if (remaining > 0) {
            // Steady time: wakes when due. A host clock also wakes it through Tick();
            // the cap keeps a host that never ticks from stalling the queue.
            workCv_.wait_for(lock, RealWait(std::min(remaining, 0.25)));
            continue;
        }
        Pump(lock);
    }
}

// MainLoop: the caller is the network's thread while it runs the due tasks, so
// a callback's own call to Tick or WaitDue is told apart (and the running pump
// goes on with whatever that callback made due).
void Network::PumpHere() {
    // A nested call from a callback returns at once; the outer Pump reads the queue again after
    // each task and picks up new work.
    if (OnNetworkThread()) return;
    std::unique_lock lock(mutex_);
    workerId_ = std::this_thread::get_id();
    Pump(lock);
    workerId_ = std::thread::id{};
}

// Runs every task due by now, in order, with the lock released while each runs.
// Both modes deliver through here.
void Network::Pump(std::unique_lock<std::mutex>& lock) {
    // The first entry and the clock are read afresh each round, so a zero-delay task queued by a
    // callback runs in the same pass.
    while (!stopping_ && !queue_.empty() && queue_.begin()->first.first <= NowLocked()) {
        // Taken out of the queue before unlocking, because callbacks and other threads may add to,
        // rekey or clear the queue while the task runs.
        std::function<void()> task = std::move(queue_.begin()->second);
        queue_.erase(queue_.begin());
        running_ = true;
        lock.unlock();
        // An exception leaving the worker's thread function would end the process, and in either
        // mode it would skip the reset of running_ and leave waiters stuck.
        try {
            task();
        } catch (const std::exception& e) {
            Log::Warning(std::string("ads/network.cpp Pump: an ad callback threw: ") + e.what());
        } catch (...) {
            Log::Warning("ads/network.cpp Pump: an ad callback threw a non-standard exception");
        }
        task = nullptr;   // the task may hold the last reference to an ad handle
        lock.lock();
        // Cleared only with the lock held again, after the task's captures are gone, so a waiter
        // that sees the network idle knows the callback has completely finished.
        running_ = false;
        idleCv_.notify_all();
    }
}

// ---- controls ----

void Network::SetFill(bool fill) { std::lock_guard lock(mutex_); fill_ = fill; }
// Read when a load or initialisation is queued, so a change leaves those already pending alone.
void Network::SetLatency(double seconds) { std::lock_guard lock(mutex_); latency_ = std::max(0.0, seconds); }
// Read on each AdvanceWatch call, so a change also applies to an ad already on screen.
void Network::SetRewardSeconds(double seconds) { std::lock_guard lock(mutex_); rewardSeconds_ = std::max(0.0, seconds); }
bool Network::Fill() const { std::lock_guard lock(mutex_); return fill_; }
double Network::Latency() const { std::lock_guard lock(mutex_); return latency_; }
double Network::RewardSeconds() const { std::lock_guard lock(mutex_); return rewardSeconds_; }
bool Network::Initialized() const { std::lock_guard lock(mutex_); return initialized_; }
std::vector<AdUnitInfo> Network::Units() const { std::lock_guard lock(mutex_); return units_; }

bool Network::CloseShownAd() {
    // Declared before the lock so that whatever remains in it is destroyed after mutex_ is
    // released. Emptying shown_ at once lets another ad show before the closed callback has run.
    Shown closing;
    {
        std::lock_guard lock(mutex_);
        if (!shown_.active) return false;
        closing = std::move(shown_);
        shown_ = Shown{};
        if (closing.inspector) {
            EnqueueLocked(0, [closed = closing.inspectorClosed] {
                if (closed) closed(std::nullopt);
            });
        } else {
            // The record may be gone or in another state by now. Moving it to Shown uses up the
            // load: a further Show fails until Load succeeds again.
            if (Record* record = FindLocked(closing.id); record && record->state == AdState::Showing)
                SetStateLocked(*record, AdState::Shown);
            // The task takes over the handle, so the ad outlives its closed callback even if the
            // app has dropped it.
            EnqueueLocked(0, [keep = std::move(closing.keep), closed = closing.hooks.closed] {
                if (closed) closed();
            });
        }
    }
    return true;
}

std::string Network::ShownKind() const {
    std::lock_guard lock(mutex_);
    if (!shown_.active) return "none";
    return shown_.inspector ? "inspector" : FormatKind(shown_.format);
}

bool Network::BannerShown() const {
    std::lock_guard lock(mutex_);
    return DrawnBannerLocked() != nullptr;
}

void Network::Reset() {
    // These three take over the old contents under the lock and are destroyed after it, so
    // callbacks and handles go away with mutex_ free. The mode, the clock and the ID counter are
    // kept; because IDs go on rising, a handle from before the reset cannot match a new record.
    Queue droppedQueue;
    std::vector<Record> droppedRecords;
    Shown droppedShown;
    {
        std::lock_guard lock(mutex_);
        droppedQueue.swap(queue_);
        droppedRecords.swap(records_);
        units_.clear();
        droppedShown = std::move(shown_);
        shown_ = Shown{};
        fill_ = true;
        latency_ = kDefaultLatency;
        rewardSeconds_ = kDefaultRewardSeconds;
        initialized_ = false;
        pauseOnBackground_ = false;
        configuration_ = RequestConfiguration{};
    }
    idleCv_.notify_all();
}

// ---- records ----

Network::Record* Network::FindLocked(uint64_t id) {
    // The pointer returned points into the records_ vector, so it is valid only while mutex_ is
    // held and until a record is added or erased.
    auto it = std::find_if(records_.begin(), records_.end(), [&](const Record& r) { return r.id == id; });
    return it == records_.end() ? nullptr : &*it;
}

const Network::Record* Network::FindLocked(uint64_t id) const {
    return const_cast<Network*>(this)->FindLocked(id);
}

void Network::SetStateLocked(Record& record, AdState state, const std::string& detail) {
    record.state = state;
    // units_ holds one entry per unit ID and format, shared by all handles of that unit, and shows
    // the latest change: if one handle loads and a second then fails, the entry reads as failed.
    auto unit = std::find_if(units_.begin(), units_.end(), [&](const AdUnitInfo& u) {
        return u.unitId == record.unitId && u.format == record.format;
    });
    if (unit == units_.end()) {
        units_.push_back(AdUnitInfo{record.unitId, record.format, state, detail});
    } else {
        unit->state = state;
        unit->detail = detail;
    }
}

const Network::Record* Network::DrawnBannerLocked() const {
    const Record* drawn = nullptr;
    // The most recently loaded banner wins: with A loaded first and B second, B is drawn, and
    // destroying B brings A back.
    for (const Record& r : records_)
        if (r.format == AdFormat::Banner && r.state == AdState::Loaded && (!drawn || r.loadedOrder > drawn->loadedOrder))
            drawn = &r;
    return drawn;
}

uint64_t Network::Register(AdFormat format, const std::string& unitId, AdPosition position, AdSize size) {
    std::lock_guard lock(mutex_);
    Record record;
    record.id = nextId_++;
    record.format = format;
    record.unitId = unitId;
    record.position = position;
    record.size = size;
    records_.push_back(record);
    // Works on the stored element rather than the local copy, and also lists the unit before its
    // first load.
    SetStateLocked(records_.back(), AdState::Created);
    return record.id;
}

void Network::Release(uint64_t id) {
    std::lock_guard lock(mutex_);
    auto it = std::find_if(records_.begin(), records_.end(), [&](const Record& r) { return r.id == id; });
    // An ID already removed by Reset is ignored. The unit's entry in units_ stays.
    if (it != records_.end()) records_.erase(it);
}

void Network::Load(uint64_t id, std::shared_ptr<Ad> keep, const AdRequest& request, LoadDone done) {
    (void)request;   // every request is served the same test creative
    std::string refused;
    {
        std::lock_guard lock(mutex_);
        Record* record = FindLocked(id);
        if (!record) {
            refused = "ad " + std::to_string(id) + " is unknown to the network (released or reset)";
        } else if (record->state == AdState::Destroyed) {
            refused = Describe(record->format, id, record->unitId) + " was destroyed";
        } else if (record->state == AdState::Showing) {
            refused = Describe(record->format, id, record->unitId) + " is on screen";
        } else {
            // The record's own reference is weak, as the lock() in ClickBanner shows, so it does
            // not keep the handle alive; the queued task does.
            record->handle = keep;
            // Numbers this attempt. A second Load or a Destroy raises the counter, which makes the
            // earlier task stale.
            uint64_t seq = ++record->loadSeq;
            // Loading again from Loaded returns the record to Loading, so a banner is not drawn
            // until the new load succeeds.
            SetStateLocked(*record, AdState::Loading);
            std::optional<LoadAdError> outcome;
            // The outcome is fixed now and only delivered later, so changing the fill setting
            // during the latency does not affect this load. A malformed unit ID is reported ahead
            // of no fill.
            if (!IsValidAdUnitId(record->unitId))
                outcome = LoadAdError(ErrorCode::InvalidRequest, "Invalid ad unit ID.", record->unitId);
            else if (!fill_)
                outcome = LoadAdError(ErrorCode::NoFill, "No fill.", record->unitId);
            EnqueueLocked(latency_, [this, id, seq, outcome, keep = std::move(keep), done = std::move(done)] {
                {
                    std::lock_guard lock(mutex_);
                    Record* r = FindLocked(id);
                    // A stale load ends here without calling done: with two quick loads numbered 1
                    // and 2, the first task finds 2 in the record and returns, and only the second
                    // reports.
                    if (!r || r->loadSeq != seq || r->state != AdState::Loading) return;
                    SetStateLocked(*r, outcome ? AdState::FailedToLoad : AdState::Loaded,
                                   outcome ? outcome->GetMessage() : "");
                    if (!outcome) r->loadedOrder = ++loadOrdinal_;
                }
                // Called after the inner lock is released, so the app can call Load, Show or
                // Destroy from its event handler.
                if (done) done(outcome);
            });
        }
    }
    if (!refused.empty()) Log::Warning("ads/network.cpp Load: " + refused + "; the load is ignored");
}

bool Network::IsLoaded(uint64_t id) const {
    std::lock_guard lock(mutex_);
    const Record* record = FindLocked(id);
    return record && record->state == AdState::Loaded;
}

void Network::Show(uint64_t id, std::shared_ptr<Ad> keep, ShowHooks hooks) {
    std::lock_guard lock(mutex_);
    Record* record = FindLocked(id);
    std::optional<AdError> failure;
    // The order decides the error: an ad shown a second time while still up gets AlreadyShowing,
    // because the occupied slot is tested before the record's own state.
    if (!record || record->state == AdState::Destroyed)
        failure = AdError(ErrorCode::NotReady, "The ad was destroyed.");
    else if (shown_.active)
        failure = AdError(ErrorCode::AlreadyShowing, "Another full-screen ad is on screen.");
    else if (record->state == AdState::Shown)
        failure = AdError(ErrorCode::NotReady, "The ad was already shown.");
    else if (record->state != AdState::Loaded)
        failure = AdError(ErrorCode::NotReady, "The ad has not loaded.");
    if (failure) {
        // Queued rather than called here, since mutex_ is held and the handler may call back into
        // the network.
        EnqueueLocked(0, [keep = std::move(keep), failed = std::move(hooks.failed), error = *failure] {
            if (failed) failed(error);
        });
        return;
    }
    SetStateLocked(*record, AdState::Showing);
    shown_.active = true;
    shown_.id = id;
    shown_.format = record->format;
    shown_.unitId = record->unitId;
    // Holds the handle for as long as the ad is up, even if the app lets go of it. The hooks are
    // copied beside it because reward and closed are needed after the shown task has run.
    shown_.keep = keep;
    shown_.hooks = hooks;
    EnqueueLocked(0, [keep = std::move(keep), opened = std::move(hooks.shown)] {
        if (opened) opened();
    });
}

void Network::Destroy(uint64_t id) {
    Shown dropped;
    std::lock_guard lock(mutex_);
    Record* record = FindLocked(id);
    if (!record || record->state == AdState::Destroyed) return;
    // Makes a load still in the queue stale, so neither its success nor its failure is reported.
    ++record->loadSeq;
    SetStateLocked(*record, AdState::Destroyed);
    // An inspector occupying the slot is left alone, as is another ad. The destroyed ad's closed
    // hook is dropped, not queued.
    if (shown_.active && !shown_.inspector && shown_.id == id) {
        dropped = std::move(shown_);   // declared before the lock: released after it
        shown_ = Shown{};
    }
}

void Network::Initialize(std::function<void(const InitializationStatus&)> done) {
    std::lock_guard lock(mutex_);
    // Rounds to the nearest millisecond: 0.0126 s gives 12.6 + 0.5 = 13.1, cut to 13.
    int latencyMillis = static_cast<int>(latency_ * 1000 + 0.5);
    EnqueueLocked(latency_, [this, latencyMillis, done = std::move(done)] {
        {
            std::lock_guard lock(mutex_);
            // Set before done runs, so the completion callback itself can open the inspector.
            initialized_ = true;
        }
        InitializationStatus status;
        status.adapters.push_back({"ov.ads.SimulatedNetwork",
                                   AdapterStatus{AdapterStatus::State::Ready, "Simulated network ready.", latencyMillis}});
        if (done) done(status);
    });
}

void Network::OpenInspector(std::function<void(const std::optional<AdError>&)> closed) {
    std::lock_guard lock(mutex_);
    std::optional<AdError> failure;
    if (!initialized_)
        failure = AdError(ErrorCode::NotInitialized, "The ads SDK is not initialised yet.");
    else if (shown_.active)
        failure = AdError(ErrorCode::AlreadyShowing, "A full-screen ad is on screen.");
    if (failure) {
        EnqueueLocked(0, [closed = std::move(closed), error = *failure] {
            if (closed) closed(error);
        });
        return;
    }
    // The inspector takes the same slot as full-screen ads, so neither can open over the other.
    // Nothing is queued on success; the callback waits in the slot for CloseShownAd.
    shown_.active = true;
    shown_.inspector = true;
    shown_.inspectorClosed = std::move(closed);
}

void Network::SetRequestConfiguration(const RequestConfiguration& configuration) {
    std::lock_guard lock(mutex_);
    configuration_ = configuration;
}

RequestConfiguration Network::GetRequestConfiguration() const {
    std::lock_guard lock(mutex_);
    return configuration_;
}

void Network::SetAppPauseOnBackground(bool pause) { std::lock_guard lock(mutex_); pauseOnBackground_ = pause; }
bool Network::AppPauseOnBackground() const { std::lock_guard lock(mutex_); return pauseOnBackground_; }

Reward Network::RewardOf(AdFormat format) const {
    (void)format;
    // View and AdvanceWatch call this with mutex_ held, so it must not lock.
    return Reward{"coins", 10};
}

AdValue Network::PaidValueOf(AdFormat format) const {
    (void)format;
    // 1250 micros is 0.00125 of a US dollar.
    return AdValue{"USD", 1250, AdValue::Precision::Estimated};
}

// ---- overlay side ----

NetworkView Network::View() const {
    // Everything is copied under one lock, so the overlay draws from a consistent snapshot and
    // holds no pointers into the network's state.
    std::lock_guard lock(mutex_);
    NetworkView view;
    if (const Record* banner = DrawnBannerLocked()) {
        view.banner = true;
        view.bannerPosition = banner->position;
        view.bannerSize = banner->size;
        view.bannerUnit = banner->unitId;
    }
    view.fullScreen = shown_.active;
    view.inspector = shown_.inspector;
    view.format = shown_.format;
    view.unitId = shown_.unitId;
    // The presence of a reward hook, not the ad's format, marks a showing as rewarded.
    view.rewarded = shown_.active && !shown_.inspector && static_cast<bool>(shown_.hooks.reward);
    view.watched = shown_.watched;
    view.rewardSeconds = rewardSeconds_;
    view.rewardEarned = shown_.earned;
    view.reward = RewardOf(shown_.format);
    view.units = units_;
    view.configuration = configuration_;
    view.initialized = initialized_;
    return view;
}

void Network::AdvanceWatch(double realDt) {
    std::lock_guard lock(mutex_);
    if (!shown_.active || shown_.inspector || !shown_.hooks.reward || shown_.earned) return;
    shown_.watched += std::max(0.0, realDt);
    // The small margin absorbs rounding in summed frame times: ten steps of 0.1 add up to slightly
    // less than 1.0 but still earn a one-second reward.
    if (shown_.watched + 1e-9 < rewardSeconds_) return;
    // Set before the reward is queued, so later frames return early and one showing grants one
    // reward. Closing the ad afterwards does not withdraw the queued reward.
    shown_.earned = true;
    EnqueueLocked(0, [keep = shown_.keep, earned = shown_.hooks.reward, reward = RewardOf(shown_.format)] {
        earned(reward);
    });
}

void Network::ClickBanner() {
    std::lock_guard lock(mutex_);
    const Record* banner = DrawnBannerLocked();
    if (!banner) return;
    // The handle can expire before its record is released; then the tap is ignored. Otherwise the
    // task owns a reference until DeliverClick has returned.
    std::shared_ptr<Ad> handle = banner->handle.lock();
    if (!handle) return;
    EnqueueLocked(0, [handle = std::move(handle)] { handle->DeliverClick(); });
}

}  // namespace ov::ads
