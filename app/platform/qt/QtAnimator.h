#pragma once

#include "app/platform/Animator.h"

#include <QObject>

#include <map>

class QVariantAnimation;

namespace vellumry::platform {

// Animations on Qt's animation timer: each one is a QVariantAnimation from 0
// to 1 owned by this object, so destroying the animator drops every
// animation still running without calling its completion.
class QtAnimator final : public QObject, public Animator {
    Q_OBJECT
public:
    explicit QtAnimator(QObject* parent = nullptr);
    ~QtAnimator() override;
    Q_DISABLE_COPY_MOVE(QtAnimator)

    AnimationId animate(std::chrono::milliseconds duration, Easing easing, Step step, Completion completion) override;
    bool stop(AnimationId id) override;

private:
    struct Running {
        QVariantAnimation* animation = nullptr;
        Completion completion;
    };

    void finish(AnimationId id, bool finished);

    AnimationId mLastId = 0;
    std::map<AnimationId, Running> mRunning;
};

} // namespace vellumry::platform
