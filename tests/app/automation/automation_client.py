"""A WebSocket client of the automation server for the tests, driven one JSON command a line on stdin; it prints one
JSON event a line on stdout. It finds the server as any client would, from the discovery file named on the command
line.

Commands: {"op": "connect", "name": n, "auth": "query" | "header" | "none", "token": t, "origin": o}
          {"op": "send", "name": n, "text": t}     {"op": "close", "name": n}     {"op": "quit"}
Events:   {"event": "open" | "message" | "closed" | "failed", "name": n, "at": seconds, ...}
"""

import asyncio
import json
import sys
import time

from websockets.asyncio.client import connect
from websockets.exceptions import ConnectionClosed

DISCOVERY = sys.argv[1]
connections = {}


def emit(event, name, **fields):
    print(json.dumps({"event": event, "name": name, "at": time.monotonic(), **fields}), flush=True)


async def listen(name, socket):
    try:
        async for text in socket:
            try:
                data = json.loads(text)
            except ValueError:
                data = text
            emit("message", name, data=data)
    except ConnectionClosed:
        pass
    emit("closed", name, code=socket.close_code, reason=socket.close_reason)


async def open_connection(command):
    with open(DISCOVERY, encoding="utf-8") as file:
        discovery = json.load(file)
    token = command.get("token", discovery["token"])
    url = "ws://127.0.0.1:%d/" % discovery["port"]
    headers = {}
    if command.get("auth") == "query":
        url += "?token=" + token
    elif command.get("auth") == "header":
        headers["Authorization"] = "Bearer " + token
    name = command["name"]
    try:
        # No pings: the server answers nothing while a script runs.
        socket = await connect(url, additional_headers=headers, origin=command.get("origin"), max_size=None,
                               open_timeout=30, ping_interval=None, proxy=None)
    except Exception as error:  # noqa: BLE001 - the test reads what went wrong
        emit("failed", name, error=str(error))
        return
    connections[name] = socket
    emit("open", name)
    asyncio.ensure_future(listen(name, socket))


async def main():
    loop = asyncio.get_running_loop()
    # Commands carry whole scripts of a mebibyte and more.
    reader = asyncio.StreamReader(limit=16 * 1024 * 1024)
    await loop.connect_read_pipe(lambda: asyncio.StreamReaderProtocol(reader), sys.stdin)
    while line := await reader.readline():
        command = json.loads(line)
        op = command["op"]
        if op == "connect":
            await open_connection(command)
        elif op == "send":
            await connections[command["name"]].send(command["text"])
        elif op == "close":
            await connections[command["name"]].close()
        elif op == "quit":
            break
    for socket in connections.values():
        await socket.close()


asyncio.run(main())
