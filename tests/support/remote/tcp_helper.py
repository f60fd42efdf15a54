#!/usr/bin/python3
"""TCP stand-ins for the remote-port tests, on 127.0.0.1:PORT; each prints "ready" once it
listens and serves until killed.

  tcp_helper.py silent PORT               accepts and says nothing
  tcp_helper.py chatter PORT              accepts and sends plain text, no telnet
  tcp_helper.py hangup PORT               accepts, takes the client's first bytes and closes
  tcp_helper.py stubborn PORT             an RFC 2217 server that takes COM-PORT-OPTION and
                                          reports 9600 bit/s whatever bit rate it is asked for
  tcp_helper.py request PORT close|reset|takes-one MS
                                          a universal controller that asks for the setting:
                                          MS milliseconds after the connection it sends the read
                                          request C5, then closes or resets the connection at once,
                                          or (takes-one) resets it once the answer's first byte is in
  tcp_helper.py noise PORT MS             sends the byte 55 every MS milliseconds, and nothing else
  tcp_helper.py proxy PORT TARGET MS
      forwards to 127.0.0.1:TARGET, each piece held back MS milliseconds in both directions: a
      slow network."""
import socket
import struct
import sys
import threading
import time


def listen(port):
    listener = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
    listener.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
    listener.bind(("127.0.0.1", port))
    listener.listen(4)
    print("ready", flush=True)
    return listener


def pump(source, sink, delay):
    try:
        while True:
            data = source.recv(4096)
            if not data:
                break
            time.sleep(delay)
            sink.sendall(data)
    except OSError:
        pass
    for s in (source, sink):
        try:
            s.shutdown(socket.SHUT_RDWR)
        except OSError:
            pass


IAC, SB, SE, DO, COM_PORT = 255, 250, 240, 253, 44


def stubborn(client):
    """Answers every COM-PORT-OPTION command with its value, the bit rate with 9600."""
    client.sendall(bytes([IAC, DO, COM_PORT]))
    pending = b""
    try:
        while True:
            data = client.recv(4096)
            if not data:
                return
            pending += data
            while True:
                start = pending.find(bytes([IAC, SB, COM_PORT]))
                end = pending.find(bytes([IAC, SE]), start + 3)
                if start < 0 or end < 0:
                    break
                command, value = pending[start + 3], pending[start + 4 : end]
                if command == 1:
                    value = (9600).to_bytes(4, "big")
                client.sendall(bytes([IAC, SB, COM_PORT, command + 100]) + value + bytes([IAC, SE]))
                pending = pending[end + 2 :]
    except OSError:
        pass


def request(client, ending, delay):
    time.sleep(delay)
    client.sendall(bytes([0xC5]))
    if ending == "takes-one":
        client.recv(1)  # what else came stays unread: the close resets the connection
    if ending in ("reset", "takes-one"):
        client.setsockopt(socket.SOL_SOCKET, socket.SO_LINGER, struct.pack("ii", 1, 0))
    client.close()


def noise(client, period):
    try:
        while True:
            client.sendall(bytes([0x55]))
            time.sleep(period)
    except OSError:
        pass


def main():
    mode, port = sys.argv[1], int(sys.argv[2])
    listener = listen(port)
    held = []
    while True:
        client, _ = listener.accept()
        held.append(client)
        if mode == "chatter":
            client.sendall(b"Welcome to the line\r\n")
        elif mode == "hangup":
            client.recv(4096)
            client.close()
        elif mode == "request":
            ending, delay = sys.argv[3], int(sys.argv[4]) / 1000.0
            threading.Thread(target=request, args=(client, ending, delay), daemon=True).start()
        elif mode == "noise":
            period = int(sys.argv[3]) / 1000.0
            threading.Thread(target=noise, args=(client, period), daemon=True).start()
        elif mode == "stubborn":
            threading.Thread(target=stubborn, args=(client,), daemon=True).start()
        elif mode == "proxy":
            target, delay = int(sys.argv[3]), int(sys.argv[4]) / 1000.0
            server = socket.create_connection(("127.0.0.1", target))
            for s in (client, server):
                s.setsockopt(socket.IPPROTO_TCP, socket.TCP_NODELAY, 1)
            threading.Thread(target=pump, args=(client, server, delay), daemon=True).start()
            threading.Thread(target=pump, args=(server, client, delay), daemon=True).start()


if __name__ == "__main__":
    main()
