<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>Plugin::DeviceRoster::IInterface</name>
    <message>
        <source>The interface could not be opened: its transport layer gives no access to it.</source>
        <translation>인터페이스를 열 수 없습니다: 전송 계층이 이 인터페이스에 대한 액세스를 제공하지 않습니다.</translation>
    </message>
    <message>
        <source>The interface is open already.</source>
        <translation>인터페이스가 이미 열려 있습니다.</translation>
    </message>
</context>
<context>
    <name>Plugin::DeviceRoster::Internal::CCamera</name>
    <message>
        <source>&quot;%1&quot; is grabbing, but no image has arrived for %2 seconds. The camera may have stopped sending, or its images do not reach this computer.</source>
        <translation>&quot;%1&quot;이(가) 취득 중이지만 %2초 동안 이미지가 도착하지 않았습니다. 카메라가 전송을 멈췄거나 이미지가 이 컴퓨터에 도달하지 않을 수 있습니다.</translation>
    </message>
    <message>
        <source>Grabbing in monitor mode: images come only while the application that controls the camera streams to this viewer.</source>
        <translation>모니터 모드로 취득 중: 카메라를 제어하는 애플리케이션이 이 뷰어로 스트리밍하는 동안에만 이미지가 들어옵니다.</translation>
    </message>
    <message>
        <source>Images from &quot;%1&quot; arrive again.</source>
        <translation>&quot;%1&quot;의 이미지가 다시 도착합니다.</translation>
    </message>
    <message>
        <source>Invalid compression descriptor hash size found.</source>
        <translation>압축 설명자 해시 크기가 잘못되었습니다.</translation>
    </message>
    <message>
        <source>Invalid compression descriptor size found.</source>
        <translation>압축 설명자 크기가 잘못되었습니다.</translation>
    </message>
    <message>
        <source>Invalid image size for decompression found.</source>
        <translation>압축 해제할 이미지 크기가 잘못되었습니다.</translation>
    </message>
    <message>
        <source>The grab settings in %1 ask for %2 buffers of %3 bytes, more than a grab may use. The grab uses %4.</source>
        <translation>%1의 취득 설정은 %3바이트 버퍼 %2개를 요구하지만 이는 취득에 사용할 수 있는 수를 넘습니다. 취득에는 %4개를 사용합니다.</translation>
    </message>
    <message>
        <source>Unknown compression mode found.</source>
        <translation>알 수 없는 압축 모드가 발견되었습니다.</translation>
    </message>
</context>
<context>
    <name>Plugin::DeviceRoster::Internal::CDeviceRoster</name>
    <message>
        <source>&quot;%1&quot; is not a valid IPv4 address. Enter four numbers from 0 to 255 separated by dots, for example 192.168.1.10.</source>
        <translation>&quot;%1&quot;은(는) 올바른 IPv4 주소가 아닙니다. 0에서 255 사이의 숫자 네 개를 점으로 구분하여 입력하십시오(예: 192.168.1.10).</translation>
    </message>
    <message>
        <source>%1 is a multicast address: it names a group of receivers and is no camera's address. Enter the camera's own IP address.</source>
        <translation>%1은(는) 멀티캐스트 주소입니다. 수신자 그룹을 가리키며 카메라 주소가 아닙니다. 카메라 자체의 IP 주소를 입력하십시오.</translation>
    </message>
    <message>
        <source>%1 is the broadcast address: it reaches every device of a network and is no camera's address. Enter the camera's own IP address.</source>
        <translation>%1은(는) 브로드캐스트 주소입니다. 네트워크의 모든 장치에 전달되며 카메라 주소가 아닙니다. 카메라 자체의 IP 주소를 입력하십시오.</translation>
    </message>
    <message>
        <source>No GigE transport layer found.</source>
        <translation>GigE 전송 계층을 찾을 수 없습니다.</translation>
    </message>
    <message>
        <source>No active camera available at the moment.</source>
        <translation>현재 활성 카메라가 없습니다.</translation>
    </message>
    <message>
        <source>No camera answered at %1. Check the IP configuration of the camera and of this computer.</source>
        <translation>%1에서 응답한 카메라가 없습니다. 카메라와 이 컴퓨터의 IP 구성을 확인하십시오.</translation>
    </message>
    <message>
        <source>No camera found for the provided camera info.</source>
        <translation>제공된 카메라 정보에 해당하는 카메라를 찾을 수 없습니다.</translation>
    </message>
    <message>
        <source>The camera with the provided info is not available because it has been opened in exclusive mode.</source>
        <translation>제공된 정보의 카메라는 독점 모드로 열려 있어 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>The image grab failed.</source>
        <translation>이미지 캡처에 실패했습니다.</translation>
    </message>
</context>
<context>
    <name>Plugin::DeviceRoster::Internal::CImageDecompressorService</name>
    <message>
        <source>Invalid compression descriptor size found.</source>
        <translation>압축 설명자 크기가 잘못되었습니다.</translation>
    </message>
    <message>
        <source>Unknown compression mode found.</source>
        <translation>알 수 없는 압축 모드가 발견되었습니다.</translation>
    </message>
</context>
</TS>
