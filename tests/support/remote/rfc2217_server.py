#!/usr/bin/python3
"""An RFC 2217 port server built on pyserial's PortManager, for the remote-port tests: a second
server beside ser2net, so that the client is not tuned to one. Serves DEVICE on 127.0.0.1:PORT,
one client at a time, and prints "ready" once it listens. A pseudo-terminal has no modem lines:
switching them is answered as asked and otherwise ignored.

usage: rfc2217_server.py DEVICE PORT"""
import select
import socket
import sys

import serial
import serial.rfc2217


class Line(serial.Serial):
    def _update_dtr_state(self):
        try:
            super()._update_dtr_state()
        except OSError:
            pass

    def _update_rts_state(self):
        try:
            super()._update_rts_state()
        except OSError:
            pass

    # Nor modem-line inputs to read.
    cts = dsr = ri = cd = property(lambda self: False)


class Connection:
    """What PortManager writes its answers to."""

    def __init__(self, sock):
        self.sock = sock

    def write(self, data):
        self.sock.sendall(data)


def serve(device, port):
    listener = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
    listener.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
    listener.bind(("127.0.0.1", port))
    listener.listen(1)
    print("ready", flush=True)
    while True:
        client, _ = listener.accept()
        client.setsockopt(socket.IPPROTO_TCP, socket.TCP_NODELAY, 1)
        line = Line(device, 9600, timeout=0)
        manager = serial.rfc2217.PortManager(line, Connection(client))
        try:
            while True:
                ready, _, _ = select.select([client, line.fd], [], [], 0.5)
                if client in ready:
                    data = client.recv(1024)
                    if not data:
                        break
                    line.write(b"".join(manager.filter(data)))
                if line.fd in ready:
                    data = line.read(line.in_waiting or 1)
                    if data:
                        client.sendall(b"".join(manager.escape(data)))
        except OSError:
            pass
        finally:
            client.close()
            line.close()


if __name__ == "__main__":
    serve(sys.argv[1], int(sys.argv[2]))
