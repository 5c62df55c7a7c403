#pragma once
// The configuration of the simulated capture nodes, read from the
// environment variable MIPISIM_DEVICES:
//
//   MIPISIM_DEVICES="video0=foreign;video1=Alder5C,serial=SN:1234;video2=Alder5C,version=2.0"
//
// Nodes are separated by ';'. Each is "<name>=<kind>" followed by options
// ("key=value", separated by ','). The name is the node's file name under
// /dev; the kind is "foreign" (a capture node of another driver, which
// answers none of the camera driver's private controls) or a camera model
// ("Alder5C", "Birch13C"). Options of a camera node:
//   serial=TEXT     serial number in the device record (default SN:1000)
//   user=TEXT       user-defined name (default empty)
//   manufacturer=TEXT (default Vardek)
//   version=M.m     driver interface version (default 1.0)
//   magic=bad       the device record carries a wrong magic number
//   klix=M.m        the module controller's interface version (default 2.0)
//   zerosection=1   the section table starts with a section of length 0
//   nocsi=1         the CSI-2 lane information control is not answered
//   lanes=N         CSI-2 data lanes (default 4); linkfreq=HZ (default 400000000)
//   buffers=N       the most driver buffers the node grants (default 8)
//   fps=N           frames per second of the sensor (default 100; 0: as fast as buffers return)
//   speedup=N       how much faster than real time the AP1302's clock runs (default 50)
#include <cstdint>
#include <string>
#include <vector>

namespace mipisim {

struct NodeConfig
{
    std::string name; // e.g. "video0"
    std::string spec; // the node's whole text, to notice changes
    bool foreign = false;
    std::string model; // "Alder5C" or "Birch13C"
    std::string serial = "SN:1000";
    std::string userName;
    std::string manufacturer = "Vardek";
    std::uint16_t versionMajor = 1, versionMinor = 0;
    bool badMagic = false;
    std::uint16_t klixMajor = 2, klixMinor = 0;
    bool zeroSection = false;
    bool noCsi = false;
    unsigned lanes = 4;
    std::uint64_t linkFrequency = 400000000;
    unsigned maxBuffers = 8;
    double fps = 100.0;
    double speedUp = 50.0;
};

// Parses the variable's text; malformed entries are skipped with a message
// on standard error.
std::vector<NodeConfig> parseNodeConfigs(const std::string& text);

} // namespace mipisim
