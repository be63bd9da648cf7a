/*
 * Runs delayed actions and resumable routines, each under a lease that tells whether it may go on.
 * Work that is due is moved out of the member lists before it runs, so that it may add timers or
 * routines itself. An ended lease marks an entry as over.
 */
#include "platform/scene/scheduler.h"

#include <algorithm>
#include <iterator>

#include "platform/core/time.h"

namespace platform {

Task Scheduler::AddTimer(Lease lease, float seconds, Action action) {
  Task task(lease);
  const double due = Time::Now() + seconds;
  // A new timer goes behind those due at the same time: into 1, 2, 3 a second 2 goes before the 3.
  const auto place = std::partition_point(_timers.begin(), _timers.end(), [&](const Timer& t) { return t.due <= due; });
  _timers.insert(place, {std::move(lease), Time::Frame(), due, std::move(action)});
  return task;
}

void Scheduler::RunTimers() {
  std::vector<Timer> due;
  std::erase_if(_timers, [&](const Timer& timer) {
    // A timer never runs in the frame that set it, even with zero seconds.
    const bool isOver =
        !timer.lease.IsValid() || (timer.frame < Time::Frame() && Time::HasCome(timer.due, Time::Now()));
    if (isOver) due.push_back(timer);
    return isOver;
  });
  for (Timer& timer : due) {
    // Read here because an earlier action may have ended this lease, and the next line ends it
    // anyway.
    const bool isValid = timer.lease.IsValid();
    timer.lease.own.End();
    if (isValid) timer.action();
  }
}

Task Scheduler::StartRoutine(Lease lease, Routine routine) {
  Task task(lease);
  Job job{std::move(lease), std::move(routine)};
  Resume(job);
  _jobs.push_back(std::move(job));
  return task;
}

void Scheduler::Resume(Job& job) {
  job.wait = nullptr;
  job.frame = Time::Frame();
  Guarded([&] { job.wait = job.routine.Resume(); });
  if (!job.wait) job.lease.own.End();
}

void Scheduler::ResumeRoutines(bool atEndOfFrame) {
  // Routines that start meanwhile collect in `_jobs`, and go behind the older ones.
  std::vector<Job> jobs = std::exchange(_jobs, {});
  for (Job& job : jobs) {
    if (!job.lease.IsValid() || job.wait->atEndOfFrame != atEndOfFrame) continue;
    // A wait for the end of the frame may finish in the frame it began; other waits take at least
    // until the next.
    if (!atEndOfFrame && job.frame == Time::Frame()) continue;
    bool isOver = false;
    if (!Guarded([&] { isOver = !job.wait->isOver || job.wait->isOver(); })) job.lease.own.End();
    if (isOver) Resume(job);
  }
  std::erase_if(jobs, [](const Job& job) { return !job.lease.IsValid(); });
  _jobs.insert(_jobs.begin(), std::make_move_iterator(jobs.begin()), std::make_move_iterator(jobs.end()));
}

}  // namespace platform
