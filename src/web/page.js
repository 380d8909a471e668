// SPDX-License-Identifier: MIT
// The window's behaviour in the page. The window itself, its controls and the lesson's data
// (which circle is which colour, the mixed colour of every selection and what a screen reader
// is told) are written into the page from the form and the program's own code when the page is
// built; this script only connects them: a press chooses, the buttons mix, reset and close, and
// the keys do what they do in the desktop window. In a learning platform it tells the platform
// what the learner did (scorm.js, which comes before it in the page).
/* global connectLearningPlatform */
'use strict';

(function () {
    const lesson = JSON.parse(document.getElementById('lesson').textContent);
    const screen = document.getElementById('screen');
    const win = document.getElementById(lesson.window);
    const message = document.getElementById('message');
    const restart = document.getElementById('restart');
    const status = document.getElementById('status');
    const announcer = document.getElementById('announcer');
    const byId = (id) => document.getElementById(id);
    const inFrame = window.self !== window.top;
    const platform = connectLearningPlatform();

    // The page's status is a live region only while it has something to say: with the window
    // shown, the window's own region tells each step, and screen readers would name a second,
    // empty one. A region that appears together with its text is not read out, so the text
    // follows a moment after the region.
    let saying = 0;
    function say(text, offerRestart) {
        clearTimeout(saying);
        restart.hidden = !offerRestart;
        if (!text) {
            status.removeAttribute('role');
            message.textContent = '';
        } else if (status.hasAttribute('role')) {
            message.textContent = text;
        } else {
            status.setAttribute('role', 'status');
            message.textContent = '';
            saying = setTimeout(() => {
                message.textContent = text;
            }, 100);
        }
    }

    // Each message comes as a paragraph of its own: screen readers read what is added to a live
    // region, also the same text again, and also right after a key that switches tabs in the
    // browser, after which they pass over text that merely changed. The region keeps the last
    // few. Orca in Chromium still passes over a message that repeats the one before it word for
    // word, so a repeat ends in a no-break space, which is not heard.
    function announce(text) {
        const last = announcer.lastElementChild ? announcer.lastElementChild.textContent : null;
        const paragraph = document.createElement('p');
        paragraph.textContent = last === text ? text + '\u00a0' : text;
        announcer.appendChild(paragraph);
        while (announcer.childElementCount > 3) announcer.firstElementChild.remove();
    }

    // The learner's choice: bit i for the lesson's colour i.
    let chosen = 0;
    const field = byId(lesson.tabOrder.find((id) => byId(id).tagName === 'INPUT'));
    const circles = lesson.circles.map(({circle, said}) => {
        const element = byId(circle);
        const caption = byId(element.dataset.caption);
        return {
            element,
            caption,
            said,
            bit: 1 << Number(element.dataset.colour),
            startCaption: caption.textContent,
        };
    });

    // The caption first, then the code.
    function choose(circle) {
        circle.caption.textContent = lesson.clicked;
        circle.element.setAttribute('aria-checked', 'true');
        chosen |= circle.bit;
        announce(circle.said);
    }

    // Close ends the window, not the page around it, nor a learning platform's page: the page
    // says the lesson ended.
    function end() {
        screen.hidden = true;
        say(lesson.ended, true);
        if (platform) platform.close();
    }

    function clearChoice() {
        chosen = 0;
        for (const circle of circles) {
            circle.caption.textContent = circle.startCaption;
            circle.element.setAttribute('aria-checked', 'false');
        }
    }

    // The handlers the form connects the buttons to.
    const handlers = {
        b_mischfarbeClick() {
            const [colour, said] = lesson.results[lesson.mixed[chosen]];
            field.value = colour;
            announce(said);
            if (platform && chosen) platform.completed();
        },
        bzurueckClick() {
            clearChoice();
            field.value = lesson.noResult;
            announce(lesson.reset);
        },
        close: end,
    };
    for (const button of win.querySelectorAll('button[data-clicked]')) {
        const handler = handlers[button.dataset.clicked];
        if (handler) button.addEventListener('click', handler);
    }

    // A circle is chosen on the press of any button or finger, anywhere on its rectangle; a
    // mouse reports each button's press as a mousedown of its own, a finger or pen as a
    // pointerdown. A screen reader's click chooses too, once: WebKit's comes after a press of
    // its own, which chose already. The window listens, not the circles: to Firefox a circle
    // that listens for presses or clicks is a thing to click, no longer a check box to check.
    const circleAt = (target) => circles.find((circle) => circle.element.contains(target));
    let pressedCircle = null;
    win.addEventListener('mousedown', (event) => {
        pressedCircle = circleAt(event.target);
        if (pressedCircle) choose(pressedCircle);
    });
    win.addEventListener('pointerdown', (event) => {
        if (event.pointerType === 'mouse') return;
        pressedCircle = circleAt(event.target);
        if (!pressedCircle) return;
        // No mouse events follow, and no focus moves.
        event.preventDefault();
        choose(pressedCircle);
    });
    win.addEventListener('click', (event) => {
        const circle = circleAt(event.target);
        if (circle && event.detail === 0 && circle !== pressedCircle) choose(circle);
        pressedCircle = null;
    });
    for (const circle of circles) {
        const element = circle.element;
        // Enter or Space on a circle that a screen reader has focused, as on a check box.
        element.addEventListener('keydown', (event) => {
            if (event.altKey || event.ctrlKey || event.metaKey) return;
            if (event.key !== 'Enter' && event.key !== ' ') return;
            event.preventDefault();
            if (!event.repeat) choose(circle);
        });
    }

    // A press that is not on a button or the field leaves the keyboard focus where it was, as
    // in the desktop window: no caption, circle or picture takes it, and the background does not
    // take it away. Nor does it select text or, with the middle button, start scrolling.
    const takesFocus = (target) => target.closest('button, input');
    win.addEventListener('mousedown', (event) => {
        const control = takesFocus(event.target);
        // Safari gives a pressed button no focus of its own.
        if (control) control.focus({preventScroll: true});
        else event.preventDefault();
    });
    // A circle's other buttons do nothing more: no menu, no page back or forward.
    win.addEventListener('contextmenu', (event) => {
        if (!event.target.closest('input')) event.preventDefault();
    });
    win.addEventListener('mouseup', (event) => {
        if (event.button > 2) event.preventDefault();
    });

    // The field selects its whole text when the focus comes by Tab, and on the first press
    // after the focus came by mouse or finger. Chromium and WebKit place the cursor again when
    // the press ends, so the selection waits for that.
    let selectOnRelease = false;
    field.addEventListener('pointerdown', () => {
        selectOnRelease = document.activeElement !== field;
    });
    field.addEventListener('pointerup', () => {
        if (!selectOnRelease) return;
        selectOnRelease = false;
        setTimeout(() => field.select(), 0);
    });
    // Enter in the field does nothing, as Escape does nothing anywhere.
    field.addEventListener('keydown', (event) => {
        if (event.key === 'Enter') event.preventDefault();
    });

    // Tab and Shift+Tab go round the form's tab order, as in the desktop window. In a frame (a
    // learning platform's page), though, the page around goes on after the window: there Tab
    // from the last control and Shift+Tab from the first are left to the browser, which moves
    // the focus out of the frame, so that the window is no trap for the keyboard. WebKitGTK
    // names the key of Shift+Tab "Unidentified" and only its code "Tab".
    const tabOrder = lesson.tabOrder.map(byId);
    let lastFocused = tabOrder[0];
    const isTab = (event) =>
        event.key === 'Tab' || (event.key === 'Unidentified' && event.code === 'Tab');
    function focusControl(control) {
        control.focus({preventScroll: true});
        if (control === field) field.select();
    }
    document.addEventListener('keydown', (event) => {
        if (!isTab(event) || event.altKey || event.ctrlKey || event.metaKey) return;
        if (screen.hidden) return;
        let at = tabOrder.indexOf(document.activeElement);
        if (at < 0) {
            // From outside the window, back to the control that last had the focus; from a
            // circle that a screen reader focused, on from that control, as the circle never
            // took the window's focus.
            if (!win.contains(document.activeElement)) {
                event.preventDefault();
                focusControl(lastFocused);
                return;
            }
            at = tabOrder.indexOf(lastFocused);
        }
        const next = at + (event.shiftKey ? -1 : 1);
        if (inFrame && (next < 0 || next >= tabOrder.length)) return;
        event.preventDefault();
        focusControl(tabOrder[(next + tabOrder.length) % tabOrder.length]);
    });
    // Back in the window by Tab from the page around it, the focus returns to the control
    // that last had it.
    let pressed = false;
    document.addEventListener('pointerdown', () => (pressed = true), true);
    document.addEventListener('pointerup', () => (pressed = false), true);
    win.addEventListener('focusin', (event) => {
        const control = event.target;
        if (!tabOrder.includes(control)) return;
        const fromOutside = !event.relatedTarget || !win.contains(event.relatedTarget);
        if (fromOutside && !pressed && control !== lastFocused) {
            focusControl(lastFocused);
            return;
        }
        if (fromOutside && !pressed && control === field) field.select();
        lastFocused = control;
    });

    // Alt with a circle's or the close button's key presses it from anywhere in the window,
    // and the browser does nothing else with it (Alt+digit would switch tabs). AltGr, which types
    // characters such as "²", is not Alt; on Windows it comes as Ctrl+Alt. A digit or a Latin
    // letter is found by the key's place, which Alt leaves alone where it changes the character
    // (a Mac's Option); a letter of another script, which only its own keyboard layout types, by
    // the character.
    const shortcuts = new Map();
    for (const element of win.querySelectorAll('[aria-keyshortcuts]')) {
        const key = element.getAttribute('aria-keyshortcuts').replace(/^Alt\+/, '');
        const code = /^[0-9]$/.test(key)
            ? 'Digit' + key
            : /^[A-Za-z]$/.test(key)
              ? 'Key' + key.toUpperCase()
              : key.toLowerCase();
        const circle = circles.find((c) => c.element === element);
        shortcuts.set(code, circle ? () => choose(circle) : () => element.click());
    }
    document.addEventListener('keydown', (event) => {
        if (!event.altKey || event.ctrlKey || event.metaKey || event.shiftKey) return;
        if (event.getModifierState && event.getModifierState('AltGraph')) return;
        const press = shortcuts.get(event.code) || shortcuts.get(event.key.toLowerCase());
        if (!press || screen.hidden) return;
        event.preventDefault();
        if (!event.repeat) press();
    });

    // A window never larger than on the desktop; smaller only where the page has no room for
    // it, as on a phone. A phone is turned often, and the window keeps its size while it is
    // open, so where the pointer is a finger it fits either way round; not in a frame, whose
    // size does not turn with the device. Whole CSS pixels, and rather a sliver of the window's
    // empty margin cut off than a line of bare page beside it. The window's own size is the
    // form's, not what its box measures: a frame may run this before it is laid out, when every
    // element in it measures 0x0 (in Chromium, a frame of another site just reloaded into a
    // process of its own, or in a platform's section still folded).
    const [windowWidth, windowHeight] = lesson.size;
    function fittingScale() {
        const padding = getComputedStyle(screen.parentElement);
        const room = (width, height) =>
            Math.min(
                (width - parseFloat(padding.paddingLeft) - parseFloat(padding.paddingRight)) /
                    windowWidth,
                (height - parseFloat(padding.paddingTop) - parseFloat(padding.paddingBottom)) /
                    windowHeight,
            );
        // The layout viewport: a phone's browser may have zoomed out to show the window whole.
        const {clientWidth, clientHeight} = document.documentElement;
        let scale = Math.min(1, room(clientWidth, clientHeight));
        if (matchMedia('(pointer: coarse)').matches && !inFrame)
            scale = Math.min(scale, room(clientHeight, clientWidth));
        return scale;
    }
    function fit() {
        let width = windowWidth;
        let height = windowHeight;
        const scale = fittingScale();
        if (scale < 1) {
            width = Math.floor(windowWidth * scale);
            height = Math.floor((windowHeight * width) / windowWidth);
        }
        win.style.transform = scale < 1 ? 'scale(' + width / windowWidth + ')' : '';
        screen.style.width = width + 'px';
        screen.style.height = height + 'px';
    }
    // A frame may run this before it has its size: a frame of another site than the platform's
    // page gets it with a resize a moment later, one in a platform's folded section when the
    // learner opens it (Firefox lays it out a few pixels wide until then). Until the page has
    // room for the window at any scale, the window shows at its own size.
    const hasRoom = () => fittingScale() > 0;
    if (hasRoom()) fit();
    else
        window.addEventListener('resize', function sized() {
            if (!hasRoom()) return;
            window.removeEventListener('resize', sized);
            fit();
        });

    // The mix button has the focus at start, unless the learner is somewhere else already.
    const active = document.activeElement;
    if (!active || active === document.body) focusControl(tabOrder[0]);

    // Under a learning platform the lesson starts again in place, as a fresh window: the
    // platform's frame may not load the page again as a browser's tab does, and its run-time,
    // finished, would refuse a second start. A lesson closed before it was done goes on in
    // the same session; otherwise the platform's own exit ends that attempt.
    function startAgain() {
        clearChoice();
        field.value = field.defaultValue;
        announcer.replaceChildren();
        say('');
        screen.hidden = false;
        if (hasRoom()) fit();
        lastFocused = tabOrder[0];
        focusControl(tabOrder[0]);
    }
    restart.addEventListener('click', () => (platform ? startAgain() : location.reload()));

    // Kept for the next visit, so that the page also starts without a network; only once the
    // window is shown, so that keeping the files does not slow down the first start. A page
    // that holds all it shows has no service worker to keep it.
    window.addEventListener('load', () => {
        if (lesson.serviceWorker && 'serviceWorker' in navigator)
            navigator.serviceWorker.register(lesson.serviceWorker).catch(() => {});
    });
})();
