// Small descriptions for the tests.
#pragma once

#include <string>

// The Port nodes come first, as in many vendors' files.
inline std::string Describe(const std::string& nodes, const std::string& model = "TestModel",
                            const std::string& ports = "<Port Name=\"Device\"/>")
{
    return R"(<?xml version="1.0" encoding="utf-8"?>
<RegisterDescription ModelName=")"
        + model + R"(" VendorName="Testing" ToolTip="test" StandardNameSpace="None"
  SchemaMajorVersion="1" SchemaMinorVersion="1" SchemaSubMinorVersion="0" MajorVersion="1" MinorVersion="0"
  SubMinorVersion="0" ProductGuid="00000000-0000-0000-0000-000000000001"
  VersionGuid="00000000-0000-0000-0000-000000000002"
  xmlns="http://www.genicam.org/GenApi/Version_1_1">
  )" + ports
        + "\n" + nodes + R"(
</RegisterDescription>
)";
}
