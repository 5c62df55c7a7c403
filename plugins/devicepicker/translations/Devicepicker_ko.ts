<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
    <name>CDevicepickerWidget</name>
    <message>
        <source>Auto-Scan</source>
        <translation>자동 검색</translation>
    </message>
    <message>
        <source>Could not locate Plugin::DeviceRoster::ICameraEnumerationService!</source>
        <translation>Plugin::DeviceRoster::ICameraEnumerationService를 찾을 수 없습니다!</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>새로 고침</translation>
    </message>
    <message>
        <source>Show Cameras Only</source>
        <translation>카메라만 표시</translation>
    </message>
    <message>
        <source>Something went wrong</source>
        <translation>문제가 발생했습니다</translation>
    </message>
</context>
<context>
    <name>Plugin::Devicepicker::Internal::CDockWidgetFactory</name>
    <message>
        <source>Devices</source>
        <translation>장치</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Device GUID:	</source>
        <translation>장치 GUID:	</translation>
    </message>
    <message>
        <source>Device Index:	</source>
        <translation>장치 인덱스:	</translation>
    </message>
    <message>
        <source>Driver Key:	</source>
        <translation>드라이버 키:	</translation>
    </message>
    <message>
        <source>Gateway:	</source>
        <translation>게이트웨이:	</translation>
    </message>
    <message>
        <source>Host IF:		</source>
        <translation>호스트 IF:		</translation>
    </message>
    <message>
        <source>IP Address:	</source>
        <translation>IP 주소:	</translation>
    </message>
    <message>
        <source>IP Config:	</source>
        <translation>IP 구성:	</translation>
    </message>
    <message>
        <source>MAC:		</source>
        <translation>MAC:		</translation>
    </message>
    <message>
        <source>Manuf. Info:	</source>
        <translation>제조사 정보:	</translation>
    </message>
    <message>
        <source>Model Name:	</source>
        <translation>모델명:	</translation>
    </message>
    <message>
        <source>Product ID:	</source>
        <translation>제품 ID:	</translation>
    </message>
    <message>
        <source>Serial Number:	</source>
        <translation>일련 번호:	</translation>
    </message>
    <message>
        <source>Subnet Mask:	</source>
        <translation>서브넷 마스크:	</translation>
    </message>
    <message>
        <source>Transport Layer:	</source>
        <translation>전송 계층:	</translation>
    </message>
    <message>
        <source>USB Driver:	</source>
        <translation>USB 드라이버:	</translation>
    </message>
    <message>
        <source>Vendor ID:	</source>
        <translation>공급업체 ID:	</translation>
    </message>
    <message>
        <source>Vendor:		</source>
        <translation>공급업체:	</translation>
    </message>
    <message>
        <source>Version:		</source>
        <translation>버전:		</translation>
    </message>
    <message>
        <source>XML Source Ext 1:	</source>
        <translation>XML 소스 확장 1:	</translation>
    </message>
    <message>
        <source>XML Source Ext 2:	</source>
        <translation>XML 소스 확장 2:	</translation>
    </message>
    <message>
        <source>XML Source Ext 3:	</source>
        <translation>XML 소스 확장 3:	</translation>
    </message>
    <message>
        <source>XML Source Ext 4:	</source>
        <translation>XML 소스 확장 4:	</translation>
    </message>
    <message>
        <source>XML Source Ext 5:	</source>
        <translation>XML 소스 확장 5:	</translation>
    </message>
    <message>
        <source>XML Source Ext 6:	</source>
        <translation>XML 소스 확장 6:	</translation>
    </message>
    <message>
        <source>XML Source Ext 7:	</source>
        <translation>XML 소스 확장 7:	</translation>
    </message>
    <message>
        <source>XML Source Ext 8:	</source>
        <translation>XML 소스 확장 8:	</translation>
    </message>
    <message>
        <source>XML Source:	</source>
        <translation>XML 소스:	</translation>
    </message>
</context>
</TS>
