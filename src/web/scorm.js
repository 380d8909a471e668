// SPDX-License-Identifier: MIT
// What the lesson tells a learning platform that runs it as a SCORM 1.2 package: that the learner
// has begun, that the lesson is completed once they mixed a colour of their own choice, and how
// long they stayed. The platform's run-time is an object named API in a window above the page's
// (the frame's parents), or in the window that opened the page's top window and those above
// that. Without one, or where the window above lies on another origin, as for the page served
// or opened as a file, nothing is said and nothing changes. A run-time that answers wrongly,
// throws or lacks a function counts as one that said no: each step asks once, and the lesson
// goes on as without a platform.
/* exported connectLearningPlatform */
'use strict';

// The run-time in the window given or in one of the windows above it, ten windows at most. A
// window of another origin cannot be read: there the search ends.
function findLearningPlatform(start) {
    let place = start;
    for (let step = 0; place && step < 10; ++step) {
        try {
            if (place.API) return place.API;
            if (place.parent === place) return null;
            place = place.parent;
        } catch {
            return null;
        }
    }
    return null;
}

// The frame's parents first; then the window that opened the top one, as a platform does that
// shows its lessons in a pop-up, which may frame the lesson in turn. A frame itself has no
// opener.
function platformAround() {
    const above = window.parent !== window && findLearningPlatform(window.parent);
    if (above) return above;
    try {
        return findLearningPlatform(window.top.opener);
    } catch {
        return null;
    }
}

// SCORM 1.2's time span: HH:MM:SS, the hours of two digits to four.
const LONGEST_SESSION = 9999 * 3600 + 59 * 60 + 59;
function timeSpan(seconds) {
    const whole = Math.min(LONGEST_SESSION, Math.floor(seconds));
    const digits = (n) => String(n).padStart(2, '0');
    return [Math.floor(whole / 3600), Math.floor(whole / 60) % 60, whole % 60]
        .map(digits)
        .join(':');
}

// The lesson's talk with the platform's run-time, begun at once: completed() when the learner
// has mixed a colour of their own choice, close() on Close. Null without a platform.
function connectLearningPlatform() {
    const runtime = platformAround();
    if (!runtime) return null;

    // A call to the run-time, and its answer as text: "" where the function is missing or
    // throws.
    const ask = (name, ...args) => {
        try {
            return typeof runtime[name] === 'function' ? String(runtime[name](...args)) : '';
        } catch {
            return '';
        }
    };
    const started = performance.now();
    const talking = ask('LMSInitialize', '') === 'true';
    const mode = talking ? ask('LMSGetValue', 'cmi.core.lesson_mode') : '';
    const status = talking ? ask('LMSGetValue', 'cmi.core.lesson_status') : '';
    // A learner who browses the lesson or reviews an attempt changes no record.
    const records = talking && mode !== 'browse' && mode !== 'review';
    // The platform counts the attempt as begun; the lesson has no score to give.
    if (records && mode === 'normal' && status === 'not attempted') {
        ask('LMSSetValue', 'cmi.core.lesson_status', 'incomplete');
        ask('LMSCommit', '');
    }
    // Done before, as completed or, by a platform's own mastery rule, passed: the lesson does
    // not take that back.
    let completed = status === 'completed' || status === 'passed';
    let ended = !talking;

    // The whole session's time so far; committed on its own, lest it be lost with a page that
    // never gets to end.
    const setTime = () =>
        ask('LMSSetValue', 'cmi.core.session_time', timeSpan((performance.now() - started) / 1000));
    function keepTime() {
        setTime();
        ask('LMSCommit', '');
    }

    // Once: on Close, or as the page goes if Close never came. An empty exit says the learner
    // left as the lesson is meant to be left, not suspended to come back to. Only pagehide:
    // an unload handler would keep the page out of the browser's back/forward cache, and
    // platforms' frames may forbid it.
    function end() {
        if (ended) return;
        ended = true;
        if (records) {
            setTime();
            ask('LMSSetValue', 'cmi.core.exit', '');
            ask('LMSCommit', '');
        }
        ask('LMSFinish', '');
    }
    window.addEventListener('pagehide', end);
    // A hidden page may be dropped without another event, as a phone does with a tab in the
    // background: the last moment the page can count on.
    document.addEventListener('visibilitychange', () => {
        if (document.visibilityState === 'hidden' && records && !ended) keepTime();
    });

    return {
        // Committed at once, lest the learner leave before the lesson ends; and only once,
        // whatever the platform answered.
        completed() {
            if (!records || completed || ended) return;
            completed = true;
            ask('LMSSetValue', 'cmi.core.lesson_status', 'completed');
            ask('LMSCommit', '');
        },
        // A lesson closed before it was done stays open to the platform, for a learner who
        // starts it again and mixes: the time so far is kept, and the session ends with a
        // Close after the lesson is done, or as the page goes.
        close() {
            if (records && !completed && !ended) keepTime();
            else end();
        },
    };
}
