// SPDX-License-Identifier: MIT
// The page's half of the window's description for screen readers, linked into the program as
// an emscripten library: a layer of elements over the canvas, inside the canvas's container,
// so that it moves and scales with it. webaccessibility.cpp fills it from Qt's accessible
// objects and keeps it up to date.
//
// The layer is transparent and lets every pointer event through, so the mouse and taps reach
// the canvas as before. A focused element gets the keys instead of the canvas, so they are
// handed on to the canvas, where Qt listens, and the browser does what it would have done only
// if Qt leaves a key alone. (Qt takes cut, copy and paste from the document or the container,
// which see them anyway.) The elements are plain boxes with a role, not HTML buttons, so Enter
// or Space on one reaches Qt's control and does not click the element as well. A click, which
// is a screen reader's default action, and focus on an element are passed to the program.
//
// The circles never take Qt's focus, but a screen reader puts the page's focus on their
// elements to reach them (a check box it cannot focus, it does not find). There Enter and
// Space press that circle, as a check box's keys do, instead of Qt's focused button.
//
// Tab goes round Qt's focus chain, as on the desktop. In a frame, though (a learning platform's
// page), the page around goes on after the window: there Tab from the chain's last control and
// Shift+Tab from its first are left to the browser, which moves the focus out of the frame to
// the platform's next or previous element, so that the window is no trap for the keyboard.

mergeInto(LibraryManager.library, {
    $LumikraPage: {
        elements: null,
        // The element of the control with Qt's focus.
        current: null,
        root: null,
        live: null,
        container: null,
        canvas: null,

        idOf: function (node) {
            while (node && node.lumikraId === undefined) node = node.parentElement;
            return node ? node.lumikraId : 0;
        },

        // The element a key reaches when its control does not have Qt's focus: a circle's,
        // placed there by a screen reader.
        pressesItself: function (event) {
            return (
                event.target !== LumikraPage.current &&
                event.target !== LumikraPage.root &&
                LumikraPage.idOf(event.target) !== 0 &&
                !event.altKey &&
                !event.ctrlKey &&
                !event.metaKey &&
                (event.key === 'Enter' || event.key === ' ')
            );
        },

        // Taken on its way to the canvas or an element, so that neither Qt nor the hand-on
        // below sees it, and left undone for the browser to do.
        leaveFrame: function (event) {
            if (
                window.self !== window.top &&
                event.key === 'Tab' &&
                !event.altKey &&
                !event.ctrlKey &&
                !event.metaKey &&
                _lumikra_page_tab_leaves(event.shiftKey ? 0 : 1) !== 0
            )
                event.stopPropagation();
        },

        handOnKey: function (event) {
            // Taken before it reached the element: by Qt itself, which also listens on the
            // window on Android.
            if (event.defaultPrevented) return;
            if (LumikraPage.pressesItself(event)) {
                event.preventDefault();
                if (event.type === 'keydown' && !event.repeat)
                    _lumikra_page_activated(LumikraPage.idOf(event.target));
                return;
            }
            const copy = new KeyboardEvent(event.type, {
                key: event.key,
                code: event.code,
                location: event.location,
                repeat: event.repeat,
                ctrlKey: event.ctrlKey,
                shiftKey: event.shiftKey,
                altKey: event.altKey,
                metaKey: event.metaKey,
                cancelable: true,
            });
            if (!LumikraPage.canvas.dispatchEvent(copy)) event.preventDefault();
        },

        activate: function (event) {
            const id = LumikraPage.idOf(event.target);
            if (id) _lumikra_page_activated(id);
        },

        focused: function (event) {
            const id = LumikraPage.idOf(event.target);
            if (id) _lumikra_page_focused(id);
        },

        // The field's element is editable for screen readers, but what the learner types goes
        // to Qt's field alone, which the element then shows.
        keepUnedited: function (event) {
            event.preventDefault();
        },

        // A press that no control takes gives the canvas the focus; it goes on to Qt's focus.
        backToControl: function () {
            if (LumikraPage.current) LumikraPage.current.focus({preventScroll: true});
        },
    },

    lumikra_page_open__deps: ['$LumikraPage'],
    lumikra_page_open: function (id) {
        const page = LumikraPage;
        page.elements = new Map();
        page.container = Module.qtContainerElements[0];
        page.canvas = page.container.querySelector('canvas');
        // Absolute without offsets: it lies at the container's top left, outside the flow.
        page.root = document.createElement('div');
        page.root.style.cssText = 'position:absolute;opacity:0;pointer-events:none;overflow:hidden';
        page.live = document.createElement('div');
        page.live.setAttribute('role', 'status');
        // A status is read whole on each change by some screen readers unless it says
        // otherwise; here that would repeat every message kept.
        page.live.setAttribute('aria-atomic', 'false');
        page.live.style.cssText = 'position:absolute;width:1px;height:1px;overflow:hidden';
        page.root.appendChild(page.live);
        page.container.addEventListener('keydown', page.leaveFrame, true);
        page.root.addEventListener('keydown', page.handOnKey);
        page.root.addEventListener('keyup', page.handOnKey);
        page.root.addEventListener('click', page.activate);
        page.root.addEventListener('focusin', page.focused);
        page.root.addEventListener('beforeinput', page.keepUnedited);
        page.root.addEventListener('drop', page.keepUnedited);
        page.canvas.addEventListener('focus', page.backToControl);
        // Qt makes the canvas editable, which puts it in the page's tab order after the
        // elements: Tab out of the window would land on it and come back. A press still focuses
        // it.
        page.canvas.tabIndex = -1;
        // The elements say all that the canvas shows. Hidden while it has the focus, it would
        // be shown again by the browser, with a warning in the console: the focus leaves it
        // first, and goes to the element of Qt's focus as the elements are made.
        if (document.activeElement === page.canvas) page.canvas.blur();
        page.canvas.setAttribute('aria-hidden', 'true');
        page.container.insertBefore(page.root, page.canvas);
        page.root.lumikraId = id;
        page.elements.set(id, page.root);
    },

    lumikra_page_set__deps: ['$LumikraPage', '$Emval'],
    lumikra_page_set: function (
        id,
        parent,
        attributesHandle,
        textHandle,
        left,
        top,
        width,
        height,
    ) {
        const page = LumikraPage;
        const attributes = Emval.toValue(attributesHandle);
        const text = Emval.toValue(textHandle);
        let element = page.elements.get(id);
        if (!element) {
            element = document.createElement('div');
            element.lumikraId = id;
            element.style.cssText = 'position:absolute;margin:0;overflow:hidden;white-space:nowrap';
            const container = page.elements.get(parent);
            container.insertBefore(element, container === page.root ? page.live : null);
            page.elements.set(id, element);
        }
        for (const name in attributes) {
            const value = attributes[name];
            if (value === null) element.removeAttribute(name);
            else if (element.getAttribute(name) !== value) element.setAttribute(name, value);
        }
        if (element.childElementCount === 0 && element.textContent !== text)
            element.textContent = text;
        const place = element === page.root ? ['marginLeft', 'marginTop'] : ['left', 'top'];
        element.style[place[0]] = left + 'px';
        element.style[place[1]] = top + 'px';
        element.style.width = width + 'px';
        element.style.height = height + 'px';
    },

    // Qt's focus moves the page's, unless the learner is somewhere else in the page.
    lumikra_page_focus__deps: ['$LumikraPage'],
    lumikra_page_focus: function (id) {
        const page = LumikraPage;
        const element = page.elements.get(id);
        if (!element) return;
        page.current = element;
        const active = document.activeElement;
        if (
            active !== element &&
            (!active || active === document.body || page.container.contains(active))
        )
            element.focus({preventScroll: true});
    },

    // Each message comes as a paragraph of its own: screen readers read what is added to a
    // live region, also the same text again, and also right after a key that switches tabs in
    // the browser (Alt+1 to Alt+6), after which they pass over text that merely changed. The
    // region keeps the last few. Orca in Chromium still passes over a message that repeats the
    // one before it word for word, so a repeat ends in a no-break space, which is not heard.
    lumikra_page_announce__deps: ['$LumikraPage', '$Emval'],
    lumikra_page_announce: function (textHandle) {
        const live = LumikraPage.live;
        const text = Emval.toValue(textHandle);
        const last = live.lastElementChild ? live.lastElementChild.textContent : null;
        const message = document.createElement('p');
        message.style.margin = '0';
        message.textContent = last === text ? text + '\u00a0' : text;
        live.appendChild(message);
        while (live.childElementCount > 3) live.firstElementChild.remove();
    },

    lumikra_page_close__deps: ['$LumikraPage'],
    lumikra_page_close: function () {
        const page = LumikraPage;
        page.canvas.removeEventListener('focus', page.backToControl);
        page.container.removeEventListener('keydown', page.leaveFrame, true);
        page.canvas.removeAttribute('aria-hidden');
        page.canvas.removeAttribute('tabindex');
        page.root.remove();
        page.elements.clear();
        page.current = null;
    },
});
