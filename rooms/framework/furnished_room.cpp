/*
 * Turns rows of data into behaviour bound to artwork classes. Each row is registered through
 * bindClass, directly or by way of clipScript, and acts later, when a clip of its class comes to
 * the row's frame. Handlers that capture a row or script by reference point into the stored
 * binding, which therefore has to outlive the clips. Runs of several frames also leave a debt with
 * the owed steps, so that a view left early still yields what the run sets and does.
 */
#include "rooms/framework/furnished_room.h"

#include <numeric>
#include <utility>

namespace kelvane {

void FurnishedRoom::clipScript(std::string_view className, int frame, Script script) {
  bindClass(className, [frame, script = std::move(script)](Clip& clip) {
    clip.onFrame(frame, [&clip, &script] { script(clip); });
  });
}

void FurnishedRoom::reveal(std::string_view className, Reveal row) {
  clipScript(className, row.frame, [this, row](Clip& clip) {
    row.sets.set();
    offer(clip.child(row.offers), row.as);
  });
}

void FurnishedRoom::viewCopy(std::string_view className, ViewCopy row) {
  clipScript(className, row.frame, [this, row](Clip& clip) {
    // Without a flag of its own, the copy follows the taken flag for the mirrored clip's number.
    Clip& object = clip.child(row.mirrors);
    (row.taken ? *row.taken : taken(object.number())).hides(object);
  });
}

void FurnishedRoom::places(std::initializer_list<Place> rows) {
  for (const Place& row : rows) {
    reveal(row.live, {.frame = row.frame, .offers = row.object});
    viewCopy(row.copy, {.frame = row.frame, .mirrors = row.object});
  }
}

void FurnishedRoom::button(std::string_view className, Button row) {
  clipScript(className, row.frame, [this, row](Clip& clip) {
    if (!row.leadsTo.empty()) mayLeadTo(row.leadsTo);
    Clip& pressed = clip.child(row.name);
    pressed.wire(std::string(row.name) + "fun", [this, &clip, &row] {
      // The flag goes first, so that a frame or view brought up by the same press finds the step
      // done.
      row.sets.set();
      if (row.shows) clip.gotoAndStop(row.shows);
      if (!row.leadsTo.empty()) showView(row.leadsTo);
    });
  });
}

void FurnishedRoom::steps(std::string_view className, Steps row) {
  bindClass(className, [this, row = std::move(row)](Clip& clip) {
    const int first = row.frames.front();
    const int last = row.frames.back();
    const auto holdControls = [this, &clip, &row] {
      if (row.blocks) blockInput(clip);
      if (row.hidesBack) hideBackButton(clip);
    };
    const auto giveAll = [&row] {
      row.sets.set();
      if (row.then) row.then();
    };
    // Shared by this clip's handlers: true from the first frame until the run ends or is broken
    // off. A run of one frame leaves it false.
    const auto running = std::make_shared<bool>(false);

    if (first != last) {
      clip.onFrame(first, [=, this, &clip, &row] {
        *running = true;
        holdControls();
        owedSteps().hold(clip, giveAll);
        if (row.ms == 0) clip.play();
      });
    }
    for (size_t i = 0; row.ms > 0 && i + 1 < row.frames.size(); ++i) {
      clip.onFrame(row.frames[i], [&clip, &row, i] {
        clip.after(row.ms, [&clip, &row, i] {
          // With frames {2, 3, 4} and ms 100, frame 4 comes after 200 ms. If something else has
          // moved the clip meanwhile, the stale timer does nothing.
          if (clip.frame() == row.frames[i]) clip.gotoAndStop(row.frames[i + 1]);
        });
      });
    }
    clip.onFrame(last, [=, this, &clip, &row] {
      clip.stop();
      // The last frame gives the reward itself; a debt left standing would give it again once the
      // view is gone.
      if (std::exchange(*running, false)) owedSteps().forget(clip);
      row.sets.set();
      const auto moveOn = [this, &clip, &row] {
        release(clip);
        if (!row.leadsTo.empty()) showView(row.leadsTo);
      };
      if (row.lingerMs > 0) {
        if (row.freesAtEnd)
          release(clip);
        else
          holdControls();
        return earn(clip, row.lingerMs, row.then, moveOn);
      }
      if (row.then) row.then();
      // `then` may have changed the view and taken the clip with it.
      if (clip.alive()) moveOn();
    });
    // Sent off its run by something else, the clip has still done its work.
    clip.onEveryFrame([=, this, &clip] {
      if (!*running || (clip.frame() >= first && clip.frame() <= last)) return;
      *running = false;
      owedSteps().forget(clip);
      release(clip);
      giveAll();
    });
  });
}

std::vector<int> FurnishedRoom::through(int first, int last) {
  std::vector<int> frames(last - first + 1);
  std::iota(frames.begin(), frames.end(), first);
  return frames;
}

void FurnishedRoom::exitClip(std::string_view className, int frame) {
  clipScript(className, frame, [this](Clip&) { endRoom(); });
}

}  // namespace kelvane
