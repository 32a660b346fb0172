/*
 * Changes properties of display objects over time. start() splits a tween into one track for each
 * property and, unless it is endless, sets a timer for its completion; update() computes the
 * values from the time alone, so skipped updates do no harm. A tween left without tracks or target
 * is finished, and dropFinished() removes it along with its timer.
 */
#include "stage/tweens.h"

#include <algorithm>

#include "stage/object.h"

namespace kelvane {
namespace {

// Each curve runs from 0 to 1; at 0.5, Out has already reached 0.75 and InOut 0.5.
double eased(Ease ease, double t) {
  switch (ease) {
    case Ease::Out:
      return 1 - (1 - t) * (1 - t);
    case Ease::InOut:
      return t * t * (3 - 2 * t);
    case Ease::Linear:
      break;
  }
  return t;
}

}  // namespace

void Tweens::start(Object& target, Tween tween, Time now) {
  std::vector<Track> tracks;
  // Takes the property away from older tweens of this target, so that no two write to it. One that
  // loses its last track is dropped below, and its `done` doesn't run.
  const auto track = [&](Property property, double from, std::optional<double> to) {
    if (!to) return;
    tracks.push_back({property, from, *to});
    for (Running& older : running_) {
      if (older.target.get() != &target) continue;
      std::erase_if(older.tracks, [&](const Track& each) { return each.property == property; });
    }
  };
  track(Property::X, target.x(), tween.x);
  track(Property::Y, target.y(), tween.y);
  track(Property::ScaleX, target.scaleX(), tween.scale);
  track(Property::ScaleY, target.scaleY(), tween.scale);
  track(Property::Rotation, target.rotation(), tween.rotation);
  track(Property::Alpha, target.alpha(), tween.alpha);
  dropFinished();

  TimerId end = 0;
  if (!tween.yoyo) {
    // The stage updates the tweens before each timer, so the target has arrived when this runs.
    end = scheduler_.start(target, now + tween.ms, 0, [done = std::move(tween.done)] {
      if (done) done();
    });
  }
  running_.push_back({target, std::move(tracks), std::move(tween), now, end});
}

void Tweens::stopAll(const Object& target) {
  for (Running& each : running_) {
    // Without tracks it counts as finished, so its timer is cancelled too; the target stays where
    // it is.
    if (each.target.get() == &target) each.tracks.clear();
  }
  dropFinished();
}

void Tweens::update(Time now) {
  for (Running& each : running_) {
    if (!each.target) continue;
    each.apply(each.progress(now));
    if (!each.tween.yoyo && now >= each.start + each.tween.ms) {
      each.tracks.clear();
      // dropFinished() cancels whatever `end` names; timer ids start from 1, so 0 matches none.
      each.end = 0;  // its completion is still to run
    }
  }
  dropFinished();
}

bool Tweens::anyInView() const {
  // One that ends may be on its way into view; an endless one stays about where it is.
  return std::any_of(running_.begin(), running_.end(), [](const Running& each) {
    return each.target && (each.tween.yoyo ? each.target->inView() : each.target->shown());
  });
}

void Tweens::dropFinished() {
  std::erase_if(running_, [this](const Running& each) {
    if (each.target && !each.tracks.empty()) return false;
    scheduler_.cancel(each.end);
    return true;
  });
}

double Tweens::Running::progress(Time now) const {
  // The same sum as the timer's due time in start(), so both agree on the end. With `ms` 0 this
  // gives 1 without dividing.
  if (!tween.yoyo) return now >= start + tween.ms ? 1 : eased(tween.ease, (now - start) / tween.ms);
  // With `ms` 400 and `pause` 100 a leg is 500 and a cycle 1000: at 450 it rests at `to`, at 700
  // `t` is 0.5 on the way back, at 950 it rests at `from`.
  const Time leg = tween.ms + tween.pause;
  const Time inCycle = std::fmod(now - start, 2 * leg);
  const double t = std::min(std::fmod(inCycle, leg) / tween.ms, 1.0);
  return eased(tween.ease, inCycle < leg ? t : 1 - t);
}

void Tweens::Running::apply(double progress) const {
  for (const auto& [property, from, to] : tracks) {
    // `to` is taken as it is at the end, since the sum may miss it by a rounding error.
    const double value = progress == 1 ? to : from + (to - from) * progress;
    switch (property) {
      case Property::X:
        target->moveTo({value, target->y()});
        break;
      case Property::Y:
        target->moveTo({target->x(), value});
        break;
      case Property::ScaleX:
        target->setScale(value, target->scaleY());
        break;
      case Property::ScaleY:
        target->setScale(target->scaleX(), value);
        break;
      case Property::Rotation:
        target->setRotation(value);
        break;
      case Property::Alpha:
        target->setAlpha(value);
        break;
    }
  }
}

}  // namespace kelvane
