#!/usr/bin/env python3
"""Start-up time of the viewer: from launch until the main window is shown
and the device picker lists the emulated camera.

    bench/startup/zeltoscope_startup.py [build-dir] [--runs N]

Runs the real program headless (-platform offscreen) with one emulated
camera and a settings folder of its own. The end point is the message log
line that the camera has been detected: it is written when the roster's
first enumeration result arrives, which is when the device picker fills its
tree, after the window was shown. The reference measured in the same run is
"zeltoscope --version", which starts the launcher and reads the plug-in
metadata but loads no plug-in. The first run is reported apart (cold); the
median of the others is the warm figure (goal: under 1 second).
"""
import argparse
import os
import statistics
import subprocess
import sys
import tempfile
import time

MARK = b'has been detected.'


def timed_start(program, env, timeout):
    start = time.monotonic()
    proc = subprocess.Popen([program, '-platform', 'offscreen'], stdout=subprocess.DEVNULL,
                            stderr=subprocess.PIPE, env=env)
    elapsed = None
    try:
        deadline = start + timeout
        buffer = b''
        while time.monotonic() < deadline:
            chunk = proc.stderr.readline()
            if not chunk:
                break
            buffer += chunk
            if MARK in chunk:
                elapsed = time.monotonic() - start
                break
    finally:
        proc.terminate()
        try:
            proc.wait(timeout=10)
        except subprocess.TimeoutExpired:
            proc.kill()
            proc.wait()
    if elapsed is None:
        raise RuntimeError('the camera never showed up:\n' + buffer.decode(errors='replace')[-2000:])
    return elapsed


def timed_version(program, env):
    start = time.monotonic()
    subprocess.run([program, '--version'], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, env=env,
                   check=False, timeout=60)
    return time.monotonic() - start


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument('build', nargs='?', default=os.path.join(here, '..', '..', 'build'))
    parser.add_argument('--runs', type=int, default=6)
    parser.add_argument('--timeout', type=float, default=30.0)
    args = parser.parse_args()
    program = os.path.join(os.path.abspath(args.build), 'bin', 'zeltoscope')
    if not os.access(program, os.X_OK):
        sys.exit('no program at %s; build first (tools/build.sh)' % program)

    with tempfile.TemporaryDirectory(prefix='zeltoscope-startup-') as home:
        env = dict(os.environ)
        env.update({'HOME': home, 'XDG_CONFIG_HOME': os.path.join(home, '.config'),
                    'XDG_RUNTIME_DIR': home, 'ZELTO_MIRROX': '1', 'QT_QPA_PLATFORM': 'offscreen'})
        starts = [timed_start(program, env, args.timeout) for _ in range(max(2, args.runs))]
        references = [timed_version(program, env) for _ in range(max(2, args.runs))]

    cold, warm = starts[0], statistics.median(starts[1:])
    reference = statistics.median(references)
    print('start-up to the camera listed: cold %.3f s, warm median %.3f s (min %.3f, max %.3f, %d runs)'
          % (cold, warm, min(starts[1:]), max(starts[1:]), len(starts) - 1))
    print('reference (launcher and metadata only, --version): %.3f s; ratio warm/reference %.1f'
          % (reference, warm / reference if reference > 0 else float('nan')))
    print('goal: warm under 1 s -> %s' % ('met' if warm < 1.0 else 'NOT met'))
    return 0


if __name__ == '__main__':
    sys.exit(main())
