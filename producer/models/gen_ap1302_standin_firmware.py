#!/usr/bin/env python3
"""Writes the stand-in AP1302 firmware images of the camera models.

The real firmware images are not part of this repository. The stand-ins have
the exact size of each model's image and a checksum (CRC-16, polynomial
0x1021, initial value 0xFFFF, as the simulated AP1302 computes it over the
boot data) equal to the model's constant, so the upload, the boot hand-shake
and the checksum confirmation can be exercised end to end against the
simulator. They are NOT firmware: a real AP1302 will not boot them. Each image
begins with a readable marker saying so.

Usage: gen_ap1302_standin_firmware.py [output-folder]   (default: this folder)
Writes <Model>/ap1302_firmware_standin.bin for every model.
"""
import os
import sys

MODELS = {
    # model: (image size, checksum)
    "Alder5C": (75988, 0x92D0),
    "Birch13C": (73508, 0x00CE),
}


def crc16(data, crc=0xFFFF):
    for byte in data:
        crc ^= byte << 8
        for _ in range(8):
            crc = ((crc << 1) ^ 0x1021) & 0xFFFF if crc & 0x8000 else (crc << 1) & 0xFFFF
    return crc


def standin(model, size, checksum):
    marker = ("STAND-IN AP1302 FIRMWARE IMAGE FOR %s -- NOT REAL FIRMWARE, "
              "FOR THE SIMULATED AP1302 ONLY\0" % model).encode("ascii")
    data = bytearray(marker)
    state = (sum(model.encode("ascii")) * 2654435761) & 0xFFFFFFFF or 1
    while len(data) < size - 2:
        # xorshift32: deterministic filler that does not compress to nothing
        state ^= (state << 13) & 0xFFFFFFFF
        state ^= state >> 17
        state ^= (state << 5) & 0xFFFFFFFF
        data.append(state & 0xFF)
    head = crc16(data)
    for tail in range(0x10000):
        if crc16(bytes((tail >> 8, tail & 0xFF)), head) == checksum:
            data += bytes((tail >> 8, tail & 0xFF))
            break
    else:
        raise SystemExit("no tail found for %s" % model)
    assert len(data) == size and crc16(data) == checksum
    return bytes(data)


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.abspath(__file__))
    for model, (size, checksum) in MODELS.items():
        folder = os.path.join(out, model)
        os.makedirs(folder, exist_ok=True)
        path = os.path.join(folder, "ap1302_firmware_standin.bin")
        with open(path, "wb") as f:
            f.write(standin(model, size, checksum))
        print("%s: %d bytes, checksum 0x%04X" % (path, size, checksum))


if __name__ == "__main__":
    main()
