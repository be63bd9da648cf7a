// Runs the components' timers and routines. Private to the platform.
#pragma once

#include <vector>

#include "platform/core/callback.h"
#include "platform/scene/routine.h"

namespace platform {

class Scheduler {
 public:
  using Lease = Task::Lease;

  Task AddTimer(Lease lease, float seconds, Action action);
  Task StartRoutine(Lease lease, Routine routine);

  void RunTimers();
  void RunRoutines() { ResumeRoutines(false); }
  void RunEndOfFrameRoutines() { ResumeRoutines(true); }

 private:
  struct Timer {
    Lease lease;
    long frame;  // in which it was set
    double due;
    Action action;
  };

  struct Job {
    Lease lease;
    Routine routine;
    const Wait* wait = nullptr;
    long frame = 0;  // in which the wait began
  };

  void ResumeRoutines(bool atEndOfFrame);
  static void Resume(Job& job);

  std::vector<Timer> _timers;  // by due time
  std::vector<Job> _jobs;      // in the order started
};

}  // namespace platform
