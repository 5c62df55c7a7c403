<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh">
<context>
    <name>CDevicepickerWidget</name>
    <message>
        <source>Auto-Scan</source>
        <translation>自动扫描</translation>
    </message>
    <message>
        <source>Could not locate Plugin::DeviceRoster::ICameraEnumerationService!</source>
        <translation>找不到 Plugin::DeviceRoster::ICameraEnumerationService！</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>Show Cameras Only</source>
        <translation>仅显示相机</translation>
    </message>
    <message>
        <source>Something went wrong</source>
        <translation>出现错误</translation>
    </message>
</context>
<context>
    <name>Plugin::Devicepicker::Internal::CDockWidgetFactory</name>
    <message>
        <source>Devices</source>
        <translation>设备</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Device GUID:	</source>
        <translation>设备 GUID：	</translation>
    </message>
    <message>
        <source>Device Index:	</source>
        <translation>设备索引：	</translation>
    </message>
    <message>
        <source>Driver Key:	</source>
        <translation>驱动程序键：	</translation>
    </message>
    <message>
        <source>Gateway:	</source>
        <translation>网关：		</translation>
    </message>
    <message>
        <source>Host IF:		</source>
        <translation>主机接口：	</translation>
    </message>
    <message>
        <source>IP Address:	</source>
        <translation>IP 地址：	</translation>
    </message>
    <message>
        <source>IP Config:	</source>
        <translation>IP 配置：	</translation>
    </message>
    <message>
        <source>MAC:		</source>
        <translation>MAC：		</translation>
    </message>
    <message>
        <source>Manuf. Info:	</source>
        <translation>制造商信息：	</translation>
    </message>
    <message>
        <source>Model Name:	</source>
        <translation>型号名称：	</translation>
    </message>
    <message>
        <source>Product ID:	</source>
        <translation>产品 ID：	</translation>
    </message>
    <message>
        <source>Serial Number:	</source>
        <translation>序列号：	</translation>
    </message>
    <message>
        <source>Subnet Mask:	</source>
        <translation>子网掩码：	</translation>
    </message>
    <message>
        <source>Transport Layer:	</source>
        <translation>传输层：	</translation>
    </message>
    <message>
        <source>USB Driver:	</source>
        <translation>USB 驱动程序：	</translation>
    </message>
    <message>
        <source>Vendor ID:	</source>
        <translation>供应商 ID：	</translation>
    </message>
    <message>
        <source>Vendor:		</source>
        <translation>供应商：	</translation>
    </message>
    <message>
        <source>Version:		</source>
        <translation>版本：		</translation>
    </message>
    <message>
        <source>XML Source Ext 1:	</source>
        <translation>XML 源扩展 1：	</translation>
    </message>
    <message>
        <source>XML Source Ext 2:	</source>
        <translation>XML 源扩展 2：	</translation>
    </message>
    <message>
        <source>XML Source Ext 3:	</source>
        <translation>XML 源扩展 3：	</translation>
    </message>
    <message>
        <source>XML Source Ext 4:	</source>
        <translation>XML 源扩展 4：	</translation>
    </message>
    <message>
        <source>XML Source Ext 5:	</source>
        <translation>XML 源扩展 5：	</translation>
    </message>
    <message>
        <source>XML Source Ext 6:	</source>
        <translation>XML 源扩展 6：	</translation>
    </message>
    <message>
        <source>XML Source Ext 7:	</source>
        <translation>XML 源扩展 7：	</translation>
    </message>
    <message>
        <source>XML Source Ext 8:	</source>
        <translation>XML 源扩展 8：	</translation>
    </message>
    <message>
        <source>XML Source:	</source>
        <translation>XML 源：	</translation>
    </message>
</context>
</TS>
