// SPDX-License-Identifier: MIT
// Starts the program in the page: checks what the browser must have, loads the program's
// module into #screen, and tells the learner in German what is going on.
'use strict';

(function () {
    const screen = document.getElementById('screen');
    const message = document.getElementById('message');
    const restart = document.getElementById('restart');
    const status = document.getElementById('status');
    const program = screen.dataset.program;
    const programArguments = (screen.dataset.arguments || '').split(' ').filter(Boolean);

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

    function stop(text, offerRestart) {
        screen.hidden = true;
        say(text, offerRestart);
    }

    function hasWebAssembly() {
        return typeof WebAssembly === 'object' && typeof WebAssembly.instantiate === 'function';
    }

    function hasWebGL() {
        try {
            const canvas = document.createElement('canvas');
            return !!(canvas.getContext('webgl2') || canvas.getContext('webgl'));
            // The binding stays: a browser too old for the program may be too old for a catch
            // without one, and must still read this script to be told so.
            // eslint-disable-next-line no-unused-vars
        } catch (e) {
            return false;
        }
    }

    // The window's size on the desktop, as the page lays it out.
    const windowWidth = screen.offsetWidth;
    const windowHeight = screen.offsetHeight;

    // How much smaller the window must be drawn to fit the page whole: on a phone, less than 1;
    // on tablets and desktops, 1. A phone is turned often, and the program keeps its scale
    // while it runs, so where the pointer is a finger the window fits either way round; not in
    // a frame (a learning platform's page), whose size does not turn with the device.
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
        if (matchMedia('(pointer: coarse)').matches && window.self === window.top)
            scale = Math.min(scale, room(clientHeight, clientWidth));
        return scale;
    }

    // WebKitGTK names the key of Shift+Tab "Unidentified" and only its code "Tab"; Qt goes by the
    // name and would take it for the letter U. The program gets the key under its own name, and
    // the browser does with the key what it would have done where the program leaves it alone
    // (in a frame, Shift+Tab from the window's first control leaves the frame).
    function nameTheTabKey(event) {
        if (event.key !== 'Unidentified' || event.code !== 'Tab') return;
        event.stopImmediatePropagation();
        const named = new KeyboardEvent(event.type, {
            key: 'Tab',
            code: 'Tab',
            location: event.location,
            repeat: event.repeat,
            shiftKey: event.shiftKey,
            ctrlKey: event.ctrlKey,
            altKey: event.altKey,
            metaKey: event.metaKey,
            bubbles: true,
            cancelable: true,
            composed: true,
        });
        if (!event.target.dispatchEvent(named)) event.preventDefault();
    }

    // Qt asks the browser about the clipboard's permissions as it starts, and never looks at the
    // answer. Browsers that do not know these permissions (WebKit) refuse the question, which
    // would stand in the console as an unhandled error on every start: the refusal is taken here.
    function quietClipboardQuestions() {
        const permissions = navigator.permissions;
        if (!permissions || typeof permissions.query !== 'function') return;
        const query = permissions.query.bind(permissions);
        permissions.query = (descriptor) => {
            const answer = query(descriptor);
            if (descriptor && String(descriptor.name).startsWith('clipboard-'))
                answer.catch(() => {});
            return answer;
        };
    }

    restart.addEventListener('click', () => location.reload());

    if (!hasWebAssembly()) {
        stop(
            'Dieser Browser kann Lumikra nicht ausführen: Ihm fehlt WebAssembly. ' +
                'Öffne die Seite in einem aktuellen Browser, etwa Firefox, Chrome, Edge oder Safari.',
        );
        return;
    }
    if (!hasWebGL()) {
        stop(
            'Dieser Browser kann Lumikra nicht ausführen: WebGL fehlt oder ist abgeschaltet. ' +
                'Schalte die Hardwarebeschleunigung in den Einstellungen des Browsers ein ' +
                'oder öffne die Seite in einem anderen Browser.',
        );
        return;
    }

    let ended = false;
    function end(code) {
        if (ended) return;
        ended = true;
        if (code === 0) stop('Lumikra wurde beendet.', true);
        else stop('Lumikra wurde unerwartet beendet (Code ' + code + ').', true);
    }

    // Drawn smaller by the program itself, the window stays crisp at the device's resolution,
    // where a scaled picture of it would blur.
    const scale = fittingScale();
    const environment = {};
    // Whole CSS pixels, and rather a sliver of the window's empty margin cut off than a line of
    // bare canvas beside it.
    if (scale < 1) {
        const width = Math.floor(windowWidth * scale);
        screen.style.width = width + 'px';
        screen.style.height = Math.floor((windowHeight * width) / windowWidth) + 'px';
        environment.QT_SCALE_FACTOR = String(width / windowWidth);
    }
    window.addEventListener('keydown', nameTheTabKey, true);
    window.addEventListener('keyup', nameTheTabKey, true);
    quietClipboardQuestions();

    const script = document.createElement('script');
    script.src = program + '.js';
    script.onerror = () =>
        stop(
            'Lumikra konnte nicht geladen werden. ' +
                'Prüfe die Verbindung und lade die Seite neu.',
            true,
        );
    script.onload = () => {
        // The screen is laid out before the module starts: the program takes its size.
        createQtAppInstance({
            qtContainerElements: [screen],
            arguments: programArguments,
            preRun: [(module) => Object.assign(module.ENV, environment)],
            onExit: end,
            // Emscripten's exit carries on by throwing; only the page's own note is added.
            quit: (code, unwinding) => {
                end(code);
                throw unwinding;
            },
            onAbort: () => {
                ended = true;
                stop('Lumikra ist abgestürzt. Lade die Seite neu, um es wieder zu starten.', true);
            },
            print: (text) => console.log(text),
            printErr: (text) => console.warn(text),
        }).then(
            () => {
                if (!ended) say('', false);
                // Kept for the next visit, so that the page also starts without a network; only
                // now, so that keeping them does not slow down the first start.
                if ('serviceWorker' in navigator)
                    navigator.serviceWorker.register('sw.js').catch(() => {});
            },
            () => stop('Lumikra konnte nicht gestartet werden.', true),
        );
    };
    document.body.appendChild(script);
})();
