// Actions change a node over time. The action manager holds each running action and its target until the step
// returns, so a callback may remove its own node. A finished action can be run again: running it restarts it.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/Geometry.h"
#include "engine/Object.h"

namespace engine {

// Both classes are only named here and used through pointers and handles, so a source file that
// reaches into a target or an animation must include the header that defines it.
class Node;
class Animation;

// The base stays abstract because clone() is pure, while update() has an empty body, so a subclass
// with nothing to change on its target may leave update() alone. Time enters through step(dt) and
// effect goes out through update(t); a new action normally overrides update() and leaves the
// timing to ActionInterval or ActionInstant.
class Action : public Object {
public:
    virtual void startWithTarget(Node* target);
    virtual void stop();
    // Subclasses may answer with a constant: ActionInstant is done from the start and
    // RepeatForever never is. A true result therefore does not prove that the action has been
    // stepped.
    virtual bool isDone() const;
    // Called once a frame by the action manager with the frame's dt.
    virtual void step(float dt);
    // Progress from 0 to 1.
    virtual void update(float t) {}
    // A fresh copy that can run on another target.
    virtual RefPtr<Action> clone() const = 0;

    Node* getTarget() const { return m_target; }
    Node* getOriginalTarget() const { return m_originalTarget; }
    int getTag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }

protected:
    // Plain pointers that do not keep the node alive, and null until something sets them. Code
    // that keeps an action longer than its run must not rely on the node behind them still
    // existing.
    Node* m_target = nullptr;
    Node* m_originalTarget = nullptr;
    // Untagged actions all share -1, so a lookup or removal by tag can single out an action only
    // after setTag() gave it another value.
    int m_tag = -1;
};

// An action with a duration in seconds.
class FiniteTimeAction : public Action {
public:
    float getDuration() const { return m_duration; }
    // Only stores the number: no range check, and an enclosing Sequence, Repeat or easing wrapper
    // is not told. Set the duration before the action is put inside another one.
    void setDuration(float d) { m_duration = d; }
    // The action played backwards, where it has a meaning (moves, scales, rotations, fades, sequences).
    virtual RefPtr<FiniteTimeAction> reverse() const;

protected:
    float m_duration = 0;
};

// Keeps the running time for actions that last. The constructor is protected and clone() is still
// pure here, so this class exists only as a base, and each subclass passes its duration up.
class ActionInterval : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    bool isDone() const override;
    void step(float dt) override;
    float getElapsed() const { return m_elapsed; }

protected:
    explicit ActionInterval(float duration);
    float m_elapsed = 0;
    bool m_firstTick = true;
};

// An action without a course: the whole effect belongs in update(). Since isDone() is true even
// before the first step, a runner has to step it first and ask afterwards, or the effect is lost.
class ActionInstant : public FiniteTimeAction {
public:
    bool isDone() const override { return true; }
    // The frame time is ignored, so step(0.016) and step(5) both become update(1). Each call runs
    // the effect again, so one run must step it once.
    void step(float dt) override { update(1); }
};

// --- intervals ---
class MoveTo : public ActionInterval {
public:
    static RefPtr<MoveTo> create(float duration, Point position);
    MoveTo(float duration, Point position);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    RefPtr<Action> clone() const override;

protected:
    Point m_end, m_start, m_delta;
};

// Takes an offset where MoveTo takes a position, though the parameter types are the same, so the
// compiler cannot catch a mix-up. It inherits update(), which means that everything special to a
// relative move has to be settled in the constructor and startWithTarget().
class MoveBy : public MoveTo {
public:
    static RefPtr<MoveBy> create(float duration, Point delta);
    MoveBy(float duration, Point delta);
    void startWithTarget(Node* target) override;
    // Each concrete subclass needs its own clone(). With the inherited one, a copy of a relative
    // move would come out as whatever MoveTo::clone() builds.
    RefPtr<Action> clone() const override;
    RefPtr<FiniteTimeAction> reverse() const override;
};

class JumpBy : public ActionInterval {
public:
    static RefPtr<JumpBy> create(float duration, Point delta, float height, int jumps);
    JumpBy(float duration, Point delta, float height, int jumps);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    RefPtr<Action> clone() const override;

protected:
    Point m_start, m_delta;
    // Neither this nor the jump count has a default here, so every constructor must set both.
    float m_height;
    int m_jumps;
};

// JumpBy::update() cannot see the private end point below, so the jump has to reach it through the
// inherited start and delta. That is why startWithTarget() is overridden: the delta depends on
// where the target stands. To end at x = 100, a run from x = 30 needs 70 and a later run from x =
// 60 needs 40.
class JumpTo : public JumpBy {
public:
    static RefPtr<JumpTo> create(float duration, Point position, float height, int jumps);
    JumpTo(float duration, Point position, float height, int jumps);
    void startWithTarget(Node* target) override;
    RefPtr<Action> clone() const override;

private:
    Point m_end;
};

// The end point comes first, ahead of the two control points, which matters for a braced list:
// {end, control1, control2}. The curve's start is not part of it; BezierBy holds that separately.
struct BezierConfig {
    Point endPosition;
    Point controlPoint1;
    Point controlPoint2;
};

class BezierBy : public ActionInterval {
public:
    static RefPtr<BezierBy> create(float duration, BezierConfig config);
    BezierBy(float duration, BezierConfig config);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    RefPtr<Action> clone() const override;

protected:
    BezierConfig m_config;
    Point m_start;
};

class BezierTo : public BezierBy {
public:
    static RefPtr<BezierTo> create(float duration, BezierConfig config);
    BezierTo(float duration, BezierConfig config);
    void startWithTarget(Node* target) override;
    RefPtr<Action> clone() const override;

private:
    // Kept apart from the inherited m_config, which is the copy that BezierBy::update() can read.
    // Overwriting this one during a run would lose the points that a restart from another place
    // needs.
    BezierConfig m_absolute;
};

class ScaleTo : public ActionInterval {
public:
    static RefPtr<ScaleTo> create(float duration, float scale);
    // The constructor takes one scale per axis, so this overload maps onto it directly, while the
    // single-scale one has to supply both axes.
    static RefPtr<ScaleTo> create(float duration, float scaleX, float scaleY);
    ScaleTo(float duration, float scaleX, float scaleY);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    RefPtr<Action> clone() const override;

protected:
    float m_endX, m_endY, m_startX = 1, m_startY = 1, m_deltaX = 0, m_deltaY = 0;
};

// Multiplies the scale the target has when the action starts.
class ScaleBy : public ScaleTo {
public:
    static RefPtr<ScaleBy> create(float duration, float factor);
    static RefPtr<ScaleBy> create(float duration, float factorX, float factorY);
    ScaleBy(float duration, float factorX, float factorY);
    void startWithTarget(Node* target) override;
    RefPtr<Action> clone() const override;
    RefPtr<FiniteTimeAction> reverse() const override;
};

class RotateTo : public ActionInterval {
public:
    static RefPtr<RotateTo> create(float duration, float degrees);
    RotateTo(float duration, float degrees);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    RefPtr<Action> clone() const override;

protected:
    float m_end, m_start = 0, m_delta = 0;
};

class RotateBy : public RotateTo {
public:
    static RefPtr<RotateBy> create(float duration, float degrees);
    RotateBy(float duration, float degrees);
    void startWithTarget(Node* target) override;
    RefPtr<Action> clone() const override;
    RefPtr<FiniteTimeAction> reverse() const override;
};

class FadeTo : public ActionInterval {
public:
    // The opacity runs from 0 to 255, and a larger integer wraps when it is converted: 256 arrives
    // as 0 and 300 as 44. Clamp computed values before the call.
    static RefPtr<FadeTo> create(float duration, std::uint8_t opacity);
    FadeTo(float duration, std::uint8_t opacity);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    RefPtr<Action> clone() const override;

protected:
    std::uint8_t m_to, m_from = 255;
};

// Fades from transparent to opaque, whatever the opacity at the start.
class FadeIn : public FadeTo {
public:
    static RefPtr<FadeIn> create(float duration);
    explicit FadeIn(float duration);
    void startWithTarget(Node* target) override;
    RefPtr<Action> clone() const override;
    RefPtr<FiniteTimeAction> reverse() const override;
};

// Fades from opaque to transparent, whatever the opacity at the start.
class FadeOut : public FadeTo {
public:
    static RefPtr<FadeOut> create(float duration);
    explicit FadeOut(float duration);
    void startWithTarget(Node* target) override;
    RefPtr<Action> clone() const override;
    RefPtr<FiniteTimeAction> reverse() const override;
};

class TintTo : public ActionInterval {
public:
    static RefPtr<TintTo> create(float duration, Color3B color);
    TintTo(float duration, Color3B color);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    RefPtr<Action> clone() const override;

private:
    Color3B m_to, m_from;
};

// Overrides stop() as well as update(), because an action can be removed halfway through, at a
// moment when the target may be hidden.
class Blink : public ActionInterval {
public:
    static RefPtr<Blink> create(float duration, int blinks);
    Blink(float duration, int blinks);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;
    RefPtr<Action> clone() const override;

private:
    int m_blinks;
    bool m_originalVisible = true;
};

// Does not override update(), so the empty one from Action runs: time passes and the target stays
// as it is. This makes it a gap between other actions in a Sequence.
class DelayTime : public ActionInterval {
public:
    static RefPtr<DelayTime> create(float duration);
    explicit DelayTime(float duration);
    RefPtr<Action> clone() const override;
    RefPtr<FiniteTimeAction> reverse() const override;
};

// Drives a ProgressTimer's percentage (0-100).
class ProgressFromTo : public ActionInterval {
public:
    // Both ends are given, so there is no startWithTarget() override and the target's present
    // percentage plays no part. ProgressTo takes only the end and has to find its start when it
    // begins.
    static RefPtr<ProgressFromTo> create(float duration, float fromPercent, float toPercent);
    ProgressFromTo(float duration, float fromPercent, float toPercent);
    void update(float t) override;
    RefPtr<Action> clone() const override;

private:
    float m_from, m_to;
};

class ProgressTo : public ActionInterval {
public:
    static RefPtr<ProgressTo> create(float duration, float percent);
    ProgressTo(float duration, float percent);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    RefPtr<Action> clone() const override;

private:
    float m_to, m_from = 0;
};

// Holds exactly two actions, so longer lists need nesting: three actions take two Sequence
// objects, one inside the other. That works because a Sequence is itself a FiniteTimeAction. The
// children are private and have no accessor, so start, stop and update calls must be passed on by
// the overrides here.
class Sequence : public ActionInterval {
public:
    static RefPtr<Sequence> create(std::initializer_list<RefPtr<FiniteTimeAction>> actions);
    static RefPtr<Sequence> create(const std::vector<RefPtr<FiniteTimeAction>>& actions);
    Sequence(RefPtr<FiniteTimeAction> first, RefPtr<FiniteTimeAction> second);
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    RefPtr<Action> clone() const override;
    RefPtr<FiniteTimeAction> reverse() const override;

private:
    RefPtr<FiniteTimeAction> m_actions[2];
    float m_split = 0;
    // An index into m_actions, where 0 and 1 are valid; the initial -1 names neither, so it must
    // not be used as a subscript.
    int m_last = -1;
};

// Pairs two actions like Sequence but has no split point, as both share the same stretch of time.
// It does not override reverse(), so a call gets the version from FiniteTimeAction.
class Spawn : public ActionInterval {
public:
    static RefPtr<Spawn> create(std::initializer_list<RefPtr<FiniteTimeAction>> actions);
    static RefPtr<Spawn> create(const std::vector<RefPtr<FiniteTimeAction>>& actions);
    Spawn(RefPtr<FiniteTimeAction> first, RefPtr<FiniteTimeAction> second);
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    RefPtr<Action> clone() const override;

private:
    RefPtr<FiniteTimeAction> m_one, m_two;
};

class Repeat : public ActionInterval {
public:
    // The count is unsigned, so a negative argument turns into a huge one: -1 becomes 4294967295
    // where unsigned has 32 bits.
    static RefPtr<Repeat> create(RefPtr<FiniteTimeAction> action, unsigned times);
    Repeat(RefPtr<FiniteTimeAction> action, unsigned times);
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    bool isDone() const override;
    RefPtr<Action> clone() const override;

private:
    RefPtr<FiniteTimeAction> m_inner;
    unsigned m_times, m_total = 0;  // m_total: rounds finished
};

// Overrides step() instead of update(), since an endless action has no progress from 0 to 1. A
// parent that drives it through update() reaches the empty body in Action and nothing moves, so
// run it directly on a node. Its parameter type also rules out instants.
class RepeatForever : public ActionInterval {
public:
    static RefPtr<RepeatForever> create(RefPtr<ActionInterval> action);
    explicit RepeatForever(RefPtr<ActionInterval> action);
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    // It does not finish by itself, so it has to be removed through the action manager, by action,
    // tag or target.
    bool isDone() const override { return false; }
    RefPtr<Action> clone() const override;

private:
    RefPtr<ActionInterval> m_inner;
};

// Easing wrappers: rate > 1 sharpens the curve.
class EaseIn : public ActionInterval {
public:
    static RefPtr<EaseIn> create(RefPtr<ActionInterval> action, float rate);
    EaseIn(RefPtr<ActionInterval> action, float rate);
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    RefPtr<Action> clone() const override;

protected:
    RefPtr<ActionInterval> m_inner;
    float m_rate;
};

// Differs from EaseIn only in the curve: start and stop handling are inherited, which is why the
// wrapped action and the rate are protected there and not private.
class EaseOut : public EaseIn {
public:
    static RefPtr<EaseOut> create(RefPtr<ActionInterval> action, float rate);
    EaseOut(RefPtr<ActionInterval> action, float rate);
    void update(float t) override;
    RefPtr<Action> clone() const override;
};

// Plays the frames of an animation on a Sprite target.
class Animate : public ActionInterval {
public:
    static RefPtr<Animate> create(RefPtr<Animation> animation);
    explicit Animate(RefPtr<Animation> animation);
    ~Animate() override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    RefPtr<Action> clone() const override;
    // The pointer is borrowed from this action's handle; wrap it in a RefPtr to use it after the
    // action may be gone.
    Animation* getAnimation() const { return m_animation.get(); }

private:
    RefPtr<Animation> m_animation;
    // A counted handle, so the frame stays alive while the animation shows others. The type is
    // plain Object, so code that uses it as a frame must cast it.
    RefPtr<Object> m_originalFrame;
    int m_nextFrame = 0;
};

// --- instants ---
// Calls a function; the target is held until the call returns, so the function may remove it.
class CallFunc : public ActionInstant {
public:
    static RefPtr<CallFunc> create(std::function<void()> fn);
    explicit CallFunc(std::function<void()> fn);
    void update(float t) override;
    RefPtr<Action> clone() const override;

private:
    // Captures live as long as the action does. A captured RefPtr to an object that itself holds
    // this action forms a cycle that is not freed, and a captured raw pointer must outlive the
    // action.
    std::function<void()> m_fn;
};

// Calls a function with the target node.
class CallFuncN : public ActionInstant {
public:
    // The node arrives as an argument, so the same function suits clones on different targets
    // without capturing any of them.
    static RefPtr<CallFuncN> create(std::function<void(Node*)> fn);
    explicit CallFuncN(std::function<void(Node*)> fn);
    void update(float t) override;
    RefPtr<Action> clone() const override;

private:
    std::function<void(Node*)> m_fn;
};

class Show : public ActionInstant {
public:
    static RefPtr<Show> create();
    void update(float t) override;
    RefPtr<Action> clone() const override;
};

class Hide : public ActionInstant {
public:
    static RefPtr<Hide> create();
    void update(float t) override;
    RefPtr<Action> clone() const override;
};

class Place : public ActionInstant {
public:
    static RefPtr<Place> create(Point position);
    explicit Place(Point position) : m_position(position) {}
    void update(float t) override;
    RefPtr<Action> clone() const override;

private:
    Point m_position;
};

// Removes the target from its parent, with clean-up.
class RemoveSelf : public ActionInstant {
public:
    static RefPtr<RemoveSelf> create();
    void update(float t) override;
    RefPtr<Action> clone() const override;
};

// Runs the actions of every node. Held by the director; ticked once a frame after the timers.
class ActionManager {
public:
    // Entry is only declared in this header, and a vector of an incomplete type cannot be built or
    // destroyed. The constructor and destructor must therefore stay in the source file that
    // defines Entry.
    ActionManager();
    ~ActionManager();
    ActionManager(const ActionManager&) = delete;
    ActionManager& operator=(const ActionManager&) = delete;

    // Takes a bare pointer, so the caller's own handle must last until this call returns. A
    // temporary from create() does, as it lives to the end of the full expression.
    void addAction(Action* action, Node* target, bool paused);
    void removeAction(Action* action);
    void removeAllActionsFromTarget(Node* target);
    void removeActionByTag(int tag, Node* target);
    // Returns a borrowed pointer; hold it in a RefPtr if the action might be removed before its
    // last use.
    Action* getActionByTag(int tag, const Node* target) const;
    unsigned numberOfRunningActionsInTarget(const Node* target) const;
    // Pausing goes by node, not by action: there is no call here to pause one action and leave the
    // others on that node running.
    void pauseTarget(Node* target);
    void resumeTarget(Node* target);
    void removeAllActions();
    void tick(float dt);

private:
    struct Entry;
    void compact();
    // A callback run from tick() may call the add and remove methods, and growing or erasing a
    // vector invalidates references and iterators into it. Do not carry either across a call into
    // an action.
    std::vector<Entry> m_entries;
    bool m_ticking = false;
};

}  // namespace engine
