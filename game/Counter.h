// The counters that run during play: a clock of seconds, or a budget of moves. Their values live in
// the sequence being played; a counter keeps only its enabled flag (and the clock its last warning).
#pragma once

#include <string>

namespace mavrel::model {
class Sequence;
}

namespace mavrel::game {

// `currentSequence` is not owned: it is the running mode's sequence, which outlives the counter
// (TimeCounter replaces its counter at every start of a sequence).
class Counter {
 public:
  explicit Counter(model::Sequence& sequence) : currentSequence(&sequence) {}
  virtual ~Counter() = default;

  // Advances the counter by one frame of `deltaTime` seconds.
  virtual void OnUpdate(float deltaTime) = 0;
  virtual void OnCounterDone() { enabled = false; }
  virtual void OnPlayHurryUp() = 0;
  virtual void OnTimeCardSpent() = 0;
  virtual bool NeedToPlayHurryUp() const = 0;
  virtual bool IsCounterDone() const = 0;
  virtual float GetValue() const = 0;
  // The text the game screen shows.
  virtual std::string ToString() const = 0;

  // Whether the value rises as the game goes on (a stopwatch) rather than running down.
  virtual bool CountsUp() const { return false; }

  bool Enabled() const { return enabled; }
  void SetEnabled(bool value) { enabled = value; }

  model::Sequence* currentSequence;

 protected:
  bool enabled = false;
};

// The sequence's clock: seconds left = max(0, time + BonusTime - timeSpend).
class SecondCounter : public Counter {
 public:
  // The warning zone is the last 5 seconds: the first warning fires below 6 (while 5.x shows as 5).
  static constexpr int WARNING_THRESHOLD = 5;

  using Counter::Counter;

  // While enabled, adds the frame time to the sequence's timeSpend.
  void OnUpdate(float deltaTime) override;
  // lastAlarmSecond = the whole seconds left.
  void OnPlayHurryUp() override;
  // The warnings start over (next one below 6 seconds).
  void OnTimeCardSpent() override { lastAlarmSecond = WARNING_THRESHOLD + 1; }
  bool NeedToPlayHurryUp() const override { return GetValue() < static_cast<float>(lastAlarmSecond); }
  bool IsCounterDone() const override;
  float GetValue() const override;
  // "--" for an endless clock (practice, tutorial), else the whole seconds left ("12" for 12.9).
  std::string ToString() const override;

  int lastAlarmSecond = WARNING_THRESHOLD + 1;
};

// The sequence's move budget: moves left = max(0, maxMoves - userMoves); the modes count the moves.
class MoveCounter : public Counter {
 public:
  using Counter::Counter;

  void OnUpdate(float) override {}
  void OnPlayHurryUp() override {}
  void OnTimeCardSpent() override {}
  bool NeedToPlayHurryUp() const override { return false; }
  bool IsCounterDone() const override;
  float GetValue() const override;
  std::string ToString() const override;
};

// The daily puzzle's stopwatch: the seconds spent on the picture (the sequence's timeSpend),
// counting up and never running out.
class StopwatchCounter : public Counter {
 public:
  using Counter::Counter;

  // While enabled, adds the frame time to the sequence's timeSpend.
  void OnUpdate(float deltaTime) override;
  void OnPlayHurryUp() override {}
  void OnTimeCardSpent() override {}
  bool NeedToPlayHurryUp() const override { return false; }
  bool IsCounterDone() const override { return false; }
  float GetValue() const override;
  // The seconds spent as a clock (Text).
  std::string ToString() const override { return Text(GetValue()); }
  bool CountsUp() const override { return true; }

  // Whole seconds as minutes and seconds, "0:41", "12:05"; from an hour on "1:02:03".
  static std::string Text(float seconds);
};

}  // namespace mavrel::game
