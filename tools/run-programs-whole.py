#!/usr/bin/env python3
# Runs every GoogleTest program of a build whole, one program at a time, with
# the environment and working folder CTest gives its tests: a test must not
# depend on another's leftovers. Tests that CTest runs with different
# environments (settings folders, emulation switches) are run as one program
# per environment, together with the tests that share it.
#   tools/run-programs-whole.py <build-dir> <out-dir> [--sanitizer] [--only TEXT]
# Writes a log per program and a summary (exit code, seconds, tests, result)
# to <out-dir>/summary.txt; exits 1 if any program failed. Tests that use the
# loopback for GigE cameras see those of other programs: run it alone, or in a
# network namespace of its own (`unshare -n sh -c 'ip link set lo up; ...'`).
import collections, json, os, subprocess, sys, time

if len(sys.argv) < 3:
    sys.exit('usage: run-programs-whole.py <build-dir> <out-dir> [--sanitizer] [--only TEXT]')
build, out = sys.argv[1], sys.argv[2]
sanitizer = '--sanitizer' in sys.argv[3:]
only = sys.argv[sys.argv.index('--only') + 1] if '--only' in sys.argv[3:-1] else None  # programs whose command holds it
os.makedirs(out, exist_ok=True)
listing = json.loads(subprocess.check_output(['ctest', '--show-only=json-v1'], cwd=build))
programs = collections.OrderedDict()
for test in listing['tests']:
    command = test.get('command', [])
    if not any(a.startswith('--gtest_filter=') for a in command):
        continue
    props = {p['name']: p['value'] for p in test.get('properties', [])}
    if sanitizer and 'no-sanitizer' in props.get('LABELS', []):
        continue
    key = tuple(a for a in command if not a.startswith('--gtest_'))
    if only and only not in ' '.join(key):
        continue
    entry = programs.setdefault(key, {'env': set(), 'cwd': props.get('WORKING_DIRECTORY'), 'filters': []})
    entry['env'].update(props.get('ENVIRONMENT', []))
    entry['filters'] += [a.split('=', 1)[1] for a in command if a.startswith('--gtest_filter=')]

failed = 0
with open(os.path.join(out, 'summary.txt'), 'w') as summary:
    for index, (command, entry) in enumerate(programs.items()):
        env = dict(os.environ)
        env.update(dict(v.split('=', 1) for v in entry['env']))
        binaries = [a for a in command if os.path.isfile(a) and os.access(a, os.X_OK) and '/tests/' in a]
        name = os.path.basename(binaries[-1] if binaries else command[0])
        log = os.path.join(out, f'{index:02d}-{name}.log')
        start = time.time()
        with open(log, 'w') as f:
            rc = subprocess.call(list(command) + ['--gtest_filter=' + ':'.join(entry['filters'])], env=env,
                                 cwd=entry['cwd'], stdout=f, stderr=subprocess.STDOUT)
        with open(log, errors='replace') as f:
            result = ' | '.join(l.strip() for l in f if l.startswith(('[  PASSED', '[  FAILED  ] ')))
        print(f'{rc:4d} {time.time() - start:7.1f}s {len(entry["filters"]):4d} {name} :: {result[:300]}',
              file=summary, flush=True)
        failed += rc != 0
    print(f'programs: {len(programs)}, failed: {failed}', file=summary, flush=True)
sys.exit(1 if failed else 0)
