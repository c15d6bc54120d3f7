#include "app/platform/qt/QtAnimator.h"

#include <QTimer>
#include <QVariantAnimation>

#include <algorithm>
#include <utility>

namespace vellumry::platform {

QtAnimator::QtAnimator(QObject* parent) : QObject(parent) {}

QtAnimator::~QtAnimator() {
    // Completions of animations cut short by our end are not called.
    for (auto& [id, running] : mRunning) {
        running.animation->disconnect(this);
    }
}

Animator::AnimationId QtAnimator::animate(std::chrono::milliseconds duration, Easing easing, Step step,
                                          Completion completion) {
    const AnimationId id = ++mLastId;
    auto* animation = new QVariantAnimation(this);
    animation->setStartValue(0.0);
    animation->setEndValue(1.0);
    animation->setDuration(static_cast<int>(std::max<std::chrono::milliseconds::rep>(duration.count(), 0)));
    // The easing is ours, shared with the fake, so both move alike.
    connect(animation, &QVariantAnimation::valueChanged, this, [easing, step = std::move(step)](const QVariant& value) {
        if (step) {
            step(easedProgress(easing, value.toDouble()));
        }
    });
    connect(animation, &QVariantAnimation::finished, this, [this, id]() { finish(id, true); });
    mRunning.emplace(id, Running{animation, std::move(completion)});
    // Started on the next turn of the loop: no step runs inside this call.
    QTimer::singleShot(0, animation, [animation]() { animation->start(); });
    return id;
}

bool QtAnimator::stop(AnimationId id) {
    if (mRunning.find(id) == mRunning.end()) {
        return false;
    }
    finish(id, false);
    return true;
}

void QtAnimator::finish(AnimationId id, bool finished) {
    const auto found = mRunning.find(id);
    if (found == mRunning.end()) {
        return;
    }
    Running running = std::move(found->second);
    mRunning.erase(found);
    running.animation->disconnect(this);
    running.animation->stop();
    running.animation->deleteLater();
    if (running.completion) {
        running.completion(finished);
    }
}

} // namespace vellumry::platform
