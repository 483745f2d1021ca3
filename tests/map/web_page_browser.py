#!/usr/bin/env python3
"""Opens a web page of a map in headless Chromium (driven by chromedriver over its HTTP
protocol) and reports, as one JSON object on stdout, what a user would see: the tooltip after
the Tab key focuses the first area (and Escape hides it), after the pointer rests on an area
and leaves the map, and after a tap, the
first rows of the table after its value column is sorted each way, and a screenshot of the
picture (written to the given PNG path before any pointer moved).

usage: web_page_browser.py PAGE.html SCREENSHOT.png AREA_NAME
"""
import base64
import json
import os
import shutil
import socket
import subprocess
import sys
import tempfile
import time
import urllib.request
from pathlib import Path

ELEMENT = "element-6066-11e4-a52e-4f735466cecf"


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


class Driver:
    def __init__(self, port):
        self.base = f"http://127.0.0.1:{port}"
        self.session = None

    def call(self, method, path, body=None):
        data = None if body is None else json.dumps(body).encode()
        prefix = f"/session/{self.session}" if self.session else ""
        request = urllib.request.Request(self.base + prefix + path, data=data, method=method,
                                         headers={"Content-Type": "application/json"})
        try:
            with urllib.request.urlopen(request, timeout=60) as response:
                return json.loads(response.read())["value"]
        except urllib.error.HTTPError as e:
            raise RuntimeError(f"{method} {path}: {e.read().decode(errors='replace')}") from None

    def script(self, code, *args):
        return self.call("POST", "/execute/sync", {"script": code, "args": list(args)})

    def actions(self, *sources):
        self.call("POST", "/actions", {"actions": list(sources)})
        self.call("DELETE", "/actions")


# A point inside the named area's outline, in viewport pixels: the first of a grid over its
# box that lies in its fill and that the pointer would hit.
POINT_IN_AREA = """
const p = document.querySelector('svg.hit path[data-n="' + arguments[0] + '"]');
const box = p.getBBox(), m = p.getScreenCTM(), svg = p.ownerSVGElement;
for (let i = 1; i < 20; ++i) for (let j = 1; j < 20; ++j) {
  const q = svg.createSVGPoint();
  q.x = box.x + box.width * i / 20; q.y = box.y + box.height * j / 20;
  if (!p.isPointInFill(q)) continue;
  const s = q.matrixTransform(m), x = Math.round(s.x), y = Math.round(s.y);
  if (document.elementFromPoint(x, y) === p) return [x, y];
}
return null;
"""

TIP = "const t = document.getElementById('tip'); return t.hidden ? null : t.innerText;"
FIRST_ROWS = "return Array.from(document.querySelectorAll('#data tbody tr')).slice(0, 3).map(r => r.cells[1].textContent);"


def pointer(kind, x, y):
    return {"type": "pointer", "id": kind, "parameters": {"pointerType": kind},
            "actions": [{"type": "pointerMove", "duration": 0, "origin": "viewport", "x": x, "y": y},
                        {"type": "pause", "duration": 50}]}


def key(value):
    return {"type": "key", "id": "keys", "actions": [{"type": "keyDown", "value": value},
                                                     {"type": "keyUp", "value": value}]}


def main():
    page, screenshot, area = sys.argv[1], sys.argv[2], sys.argv[3]
    chromium = shutil.which("chromium")
    chromedriver = shutil.which("chromedriver")
    if not chromium or not chromedriver:
        sys.exit("chromium and chromedriver are needed on PATH")
    port = free_port()
    with tempfile.TemporaryDirectory() as profile:
        server = subprocess.Popen([chromedriver, f"--port={port}"], stdout=subprocess.DEVNULL,
                                  stderr=subprocess.DEVNULL)
        try:
            driver = Driver(port)
            # A loaded machine may take its time to start the driver.
            deadline = time.monotonic() + 60
            while time.monotonic() < deadline:
                try:
                    if driver.call("GET", "/status").get("ready"):
                        break
                except OSError:
                    pass
                time.sleep(0.05)
            args = ["--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
                    "--disable-background-networking", "--disable-component-update", "--disable-sync",
                    f"--user-data-dir={profile}", "--window-size=1200,1000", "--force-device-scale-factor=1",
                    "--hide-scrollbars"]
            if os.geteuid() == 0:
                args.append("--no-sandbox")
            capabilities = {"browserName": "chrome", "goog:chromeOptions": {"binary": chromium, "args": args}}
            created = driver.call("POST", "/session", {"capabilities": {"alwaysMatch": capabilities}})
            driver.session = created["sessionId"]
            try:
                driver.call("POST", "/url", {"url": Path(page).resolve().as_uri()})
                picture = driver.call("POST", "/element", {"using": "css selector", "value": "#map > svg"})
                png = driver.call("GET", f"/element/{picture[ELEMENT]}/screenshot")
                Path(screenshot).write_bytes(base64.b64decode(png))
                report = {"tip_before": driver.script(TIP)}
                driver.actions(key("\ue004"))  # Tab
                report["tip_focus"] = driver.script(TIP)
                report["focused"] = driver.script("const e = document.activeElement; return e.getAttribute('data-n') || e.tagName + e.getAttribute('class');")
                driver.actions(key("\ue00c"))  # Escape
                report["tip_escape"] = driver.script(TIP)
                point = driver.script(POINT_IN_AREA, area)
                report["point"] = point
                if point:
                    driver.actions(pointer("mouse", *point))
                    report["tip_hover"] = driver.script(TIP)
                    driver.actions(pointer("mouse", 1, 1))
                    report["tip_away"] = driver.script(TIP)
                    tap = pointer("touch", *point)
                    tap["actions"] += [{"type": "pointerDown", "button": 0}, {"type": "pointerUp", "button": 0}]
                    driver.actions(tap)
                    report["tip_tap"] = driver.script(TIP)
                sort = driver.call("POST", "/element",
                                   {"using": "xpath", "value": "//table[@id='data']//th[3]/button"})
                driver.call("POST", f"/element/{sort[ELEMENT]}/click", {})
                report["ascending"] = driver.script(FIRST_ROWS)
                driver.call("POST", f"/element/{sort[ELEMENT]}/click", {})
                report["descending"] = driver.script(FIRST_ROWS)
                report["requests"] = driver.script(
                    "return performance.getEntriesByType('resource').map(e => e.name);")
            finally:
                driver.call("DELETE", "")
        finally:
            server.terminate()
            server.wait(timeout=10)
    print(json.dumps(report, ensure_ascii=False))


if __name__ == "__main__":
    main()
