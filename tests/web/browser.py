# SPDX-License-Identifier: MIT
"""The page's site served on 127.0.0.1 and a headless Chromium driven over the DevTools
protocol, as the web tests and the start-up benchmark use them. Everything started here is
ended by its own handle when the `with` block ends."""

import base64
import functools
import http.server
import io
import json
import os
import shutil
import subprocess
import sys
import tempfile
import threading
import time

import websocket
from PIL import Image

CHROMIUM = os.environ.get("CHROMIUM", "/usr/bin/chromium")
# The window's first frame comes after Chromium has started, which SwiftShader and a busy
# machine slow down; a real failure shows long before this.
START_TIMEOUT = 120


class Failure(AssertionError):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


def wait_until(what, probe, timeout=30, interval=0.05):
    """Polls probe() until it returns something true, and returns that."""
    deadline = time.monotonic() + timeout
    while True:
        value = probe()
        if value:
            return value
        if time.monotonic() > deadline:
            raise Failure(f"timed out after {timeout} s waiting for {what}")
        time.sleep(interval)


class Site:
    """Serves a folder on 127.0.0.1 on a free port, as a school's server does: a file's stored
    brotli or gzip copy beside it in its place where the browser accepts that encoding. Keeps
    the path and status of every request."""

    def __init__(self, folder):
        self.requests = []
        site = self

        class Handler(http.server.SimpleHTTPRequestHandler):
            extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                              ".js": "text/javascript", ".woff2": "font/woff2"}

            def send_head(self):
                path = self.translate_path(self.path)
                if os.path.isdir(path):
                    path = os.path.join(path, "index.html")
                accepted = self.headers.get("Accept-Encoding", "")
                for encoding, suffix in (("br", ".br"), ("gzip", ".gz")):
                    if encoding in accepted and os.path.isfile(path + suffix):
                        body = open(path + suffix, "rb")
                        self.send_response(200)
                        self.send_header("Content-Type", self.guess_type(path))
                        self.send_header("Content-Encoding", encoding)
                        self.send_header("Content-Length", str(os.fstat(body.fileno()).st_size))
                        self.end_headers()
                        return body
                return super().send_head()

            def log_request(self, code="-", size="-"):
                site.requests.append((self.path, int(code) if str(code).isdigit() else 0))

            def log_message(self, *args):
                pass

        class Server(http.server.ThreadingHTTPServer):
            # A browser that closes while a file is on its way is no fault of the page's.
            def handle_error(self, request, client_address):
                if not isinstance(sys.exc_info()[1], ConnectionError):
                    super().handle_error(request, client_address)

        handler = functools.partial(Handler, directory=str(folder))
        self.server = Server(("127.0.0.1", 0), handler)
        self.url = f"http://127.0.0.1:{self.server.server_address[1]}/"
        self.thread = threading.Thread(target=self.server.serve_forever, daemon=True)

    def __enter__(self):
        self.thread.start()
        return self

    def stop(self):
        if self.thread.is_alive():
            self.server.shutdown()
            self.thread.join()
        self.server.server_close()

    def __exit__(self, *exc):
        self.stop()


class Browser:
    """A headless Chromium with a fresh profile, one page, and a DevTools session on it."""

    def __init__(self, width=1024, height=768, touch=False, flags=()):
        self.profile = tempfile.mkdtemp(prefix="lumikra-chromium-")
        self.width, self.height, self.touch = width, height, touch
        self.flags = list(flags)
        self.process = None
        self.socket = None
        self.next_id = 0
        self.events = []

    def __enter__(self):
        # A browser that started but could not be set up is ended too: `with` does not call
        # __exit__ when __enter__ fails.
        try:
            return self._start()
        except BaseException:
            self.__exit__(None, None, None)
            raise

    def _start(self):
        # The flags keep a machine without a network quiet and give the page a software GL.
        self.process = subprocess.Popen(
            [CHROMIUM, "--headless=new", "--no-sandbox", "--disable-gpu-sandbox",
             "--use-angle=swiftshader", "--enable-unsafe-swiftshader",
             "--disable-background-networking", "--disable-component-update", "--disable-sync",
             "--disable-quic", "--no-first-run", "--no-default-browser-check",
             "--disable-features=Translate,MediaRouter,OptimizationHints",
             "--remote-debugging-port=0", "--remote-allow-origins=*",
             f"--user-data-dir={self.profile}", f"--window-size={self.width},{self.height}",
             *self.flags, "about:blank"],
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, start_new_session=True)
        port_file = os.path.join(self.profile, "DevToolsActivePort")
        # Chromium writes the port, then the browser's path: both lines must be there.
        def port_and_path():
            lines = open(port_file).read().split("\n") if os.path.exists(port_file) else []
            return len(lines) >= 2 and lines[0].isdigit() and lines[1] and lines[:2]
        port, path = wait_until("Chromium's DevTools port", port_and_path, timeout=60)
        self.socket = websocket.create_connection(f"ws://127.0.0.1:{port}{path}", timeout=60,
                                                  suppress_origin=True)
        target = self.call("Target.createTarget", {"url": "about:blank"}, session=False)
        self.session = self.call("Target.attachToTarget",
                                 {"targetId": target["targetId"], "flatten": True},
                                 session=False)["sessionId"]
        for domain in ("Page", "Runtime", "Network"):
            self.call(f"{domain}.enable")
        self.call("Emulation.setDeviceMetricsOverride",
                  {"width": self.width, "height": self.height, "deviceScaleFactor": 1,
                   "mobile": self.touch})
        if self.touch:
            self.call("Emulation.setTouchEmulationEnabled", {"enabled": True, "maxTouchPoints": 5})
        # The result field is read the way a learner copies it: select, Ctrl+C, and the
        # browser's clipboard.
        self.call("Browser.grantPermissions",
                  {"permissions": ["clipboardReadWrite", "clipboardSanitizedWrite"]},
                  session=False)
        return self

    def __exit__(self, *exc):
        if self.socket:
            try:
                self.socket.send(json.dumps({"id": 0, "method": "Browser.close"}))
            except Exception:
                pass
            self.socket.close()
        if self.process:
            try:
                self.process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                os.killpg(self.process.pid, 9)
                self.process.wait()
        shutil.rmtree(self.profile, ignore_errors=True)

    # The protocol: one socket, commands answered in order, events kept for the waiters.
    def call(self, method, params=None, session=True):
        self.next_id += 1
        message = {"id": self.next_id, "method": method, "params": params or {}}
        if session:
            message["sessionId"] = self.session
        self.socket.send(json.dumps(message))
        while True:
            reply = json.loads(self.socket.recv())
            if reply.get("id") == self.next_id:
                if "error" in reply:
                    raise Failure(f"{method}: {reply['error'].get('message')}")
                return reply.get("result", {})
            if "method" in reply:
                self.events.append(reply)

    def pump(self, seconds=0.0):
        """Collects the events that arrive within `seconds`."""
        self.socket.settimeout(max(seconds, 0.001))
        try:
            while True:
                reply = json.loads(self.socket.recv())
                if "method" in reply:
                    self.events.append(reply)
        except websocket.WebSocketTimeoutException:
            pass
        finally:
            self.socket.settimeout(60)

    def evaluate(self, expression, awaitPromise=False):
        result = self.call("Runtime.evaluate", {"expression": expression, "returnByValue": True,
                                                "awaitPromise": awaitPromise})
        if "exceptionDetails" in result:
            raise Failure(f"{expression}: {result['exceptionDetails'].get('text')}")
        return result["result"].get("value")

    def navigate(self, url):
        self.call("Page.navigate", {"url": url})

    # What the learner sees.
    def screenshot(self):
        data = self.call("Page.captureScreenshot", {"format": "png"})["data"]
        return Image.open(io.BytesIO(base64.b64decode(data))).convert("RGB")

    def screen_rect(self):
        """The window's area in the page: x, y, width, height in CSS pixels."""
        return self.evaluate("(() => { const s = document.getElementById('screen');"
                             " if (!s || s.hidden) return null;"
                             " const r = s.getBoundingClientRect();"
                             " return [r.x, r.y, r.width, r.height]; })()")

    def pixel(self, x, y, image=None):
        """The colour at window point (x, y)."""
        left, top = self.screen_rect()[:2]
        image = image or self.screenshot()
        return image.getpixel((round(left + x), round(top + y)))

    def wait_for_window(self, timeout=START_TIMEOUT):
        # The red circle's centre turns red with the window's first frame.
        def red_circle():
            rect = self.screen_rect()
            return rect and self.pixel(47, 96) == (255, 0, 0)
        wait_until("the window's first frame", red_circle, timeout=timeout, interval=0.1)

    def message(self):
        return self.evaluate("(document.getElementById('message') || {}).textContent")

    # What the learner does. Points are window points.
    def _page_point(self, x, y):
        left, top = self.screen_rect()[:2]
        return left + x, top + y

    def click(self, x, y, button="left"):
        px, py = self._page_point(x, y)
        self.call("Input.dispatchMouseEvent", {"type": "mouseMoved", "x": px, "y": py})
        for kind in ("mousePressed", "mouseReleased"):
            self.call("Input.dispatchMouseEvent", {"type": kind, "x": px, "y": py,
                                                   "button": button, "clickCount": 1})

    def tap(self, x, y):
        px, py = self._page_point(x, y)
        self.call("Input.dispatchTouchEvent",
                  {"type": "touchStart", "touchPoints": [{"x": px, "y": py}]})
        self.call("Input.dispatchTouchEvent", {"type": "touchEnd", "touchPoints": []})

    KEYS = {"Tab": ("Tab", 9, ""), "Enter": ("Enter", 13, "\r"), "Space": ("Space", 32, " "),
            "Escape": ("Escape", 27, "")}

    def key(self, name, alt=False, ctrl=False, shift=False):
        """Presses and releases one key: a name of KEYS, a digit or a letter."""
        if name in self.KEYS:
            code, vk, text = self.KEYS[name]
            key = " " if name == "Space" else name
        elif name.isdigit():
            key, code, vk, text = name, f"Digit{name}", ord(name), name
        else:
            key, code, vk, text = name, f"Key{name.upper()}", ord(name.upper()), name
        modifiers = (1 if alt else 0) | (2 if ctrl else 0) | (8 if shift else 0)
        if modifiers & 3:
            text = ""
        down = {"type": "keyDown" if text else "rawKeyDown", "key": key, "code": code,
                "windowsVirtualKeyCode": vk, "modifiers": modifiers}
        if text:
            down["text"] = text
        self.call("Input.dispatchKeyEvent", down)
        self.call("Input.dispatchKeyEvent", {"type": "keyUp", "key": key, "code": code,
                                             "windowsVirtualKeyCode": vk,
                                             "modifiers": modifiers})

    def copied_text(self):
        """Ctrl+C in the window, then what the browser's clipboard holds."""
        self.evaluate("navigator.clipboard.writeText('')", awaitPromise=True)
        self.key("c", ctrl=True)
        return wait_until("the copied text",
                          lambda: self.evaluate("navigator.clipboard.readText()",
                                                awaitPromise=True), timeout=10)
