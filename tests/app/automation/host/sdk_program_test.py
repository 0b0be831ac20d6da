"""The protocol's own client SDK against the program's MCP server, served by the test host named on the command line:
a board of 200 boxes and one picture through the scripting service, and a stand-in vision server that holds its
answers until told."""

import asyncio
import base64
import json
import subprocess
import sys
import unittest

import anyio
from mcp import Client

HOST = sys.argv.pop(1)
# analyze_images waits for a vision server, longer than the client's default allows.
TIMEOUT_S = 300.0


def jpeg_size(data):
    """The width and height in the frame header of a JPEG file."""
    at = 2
    while at < len(data):
        marker, length = data[at + 1], int.from_bytes(data[at + 2:at + 4], "big")
        if marker in (0xC0, 0xC1, 0xC2):
            return int.from_bytes(data[at + 7:at + 9], "big"), int.from_bytes(data[at + 5:at + 7], "big")
        at += 2 + length
    return None


class ServedProgram(unittest.TestCase):
    def setUp(self):
        self.host = subprocess.Popen([HOST], stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
        self.url = self.host.stdout.readline().strip()
        self.assertTrue(self.url.startswith("http://127.0.0.1:"), self.url)

    def tearDown(self):
        self.host.stdin.close()
        self.assertEqual(self.host.wait(timeout=60), 0)
        self.host.stdout.close()

    def ask(self, command):
        self.host.stdin.write(command + "\n")
        self.host.stdin.flush()
        return self.host.stdout.readline().strip()

    def connect(self):
        return Client(self.url, mode="legacy", read_timeout_seconds=TIMEOUT_S)

    async def items(self, client):
        page = json.loads((await client.call_tool("list_items", {"limit": 500})).content[0].text)
        return page["items"]

    def test_captures_edits_and_analyses(self):
        asyncio.run(self.captures_edits_and_analyses())

    async def captures_edits_and_analyses(self):
        async with self.connect() as client:
            self.assertEqual(len((await client.list_tools()).tools), 9)
            self.assertEqual(len((await client.list_resources()).resources), 8)
            self.assertEqual(len((await client.list_prompts()).prompts), 3)
            items = await self.items(client)
            picture = next(item["uid"] for item in items if item["type"] == "image")
            boxes = [item["uid"] for item in items if item["type"] != "image"]
            self.assertEqual(len(boxes), 200)

            shot = await client.call_tool("capture_items", {"uids": [picture], "maxSize": 1536})
            self.assertFalse(shot.is_error)
            self.assertEqual(json.loads(shot.content[0].text)["width"], 1536)
            self.assertEqual(shot.content[1].type, "image")
            self.assertEqual(shot.content[1].mime_type, "image/jpeg")
            self.assertEqual(jpeg_size(base64.b64decode(shot.content[1].data)), (1536, 512))

            updates = [{"uid": uid, "caption": 'say "%d" \\ %%1 \U0001F600' % i} for i, uid in enumerate(boxes)]
            refused = await client.call_tool("update_items", {"updates": updates})
            self.assertTrue(refused.is_error)
            self.assertEqual(self.ask("edits on"), "ok")
            done = await client.call_tool("update_items", {"updates": updates})
            self.assertEqual(json.loads(done.content[0].text), {"missing": [], "updated": 200})
            captions = {item["uid"]: item.get("label") for item in await self.items(client)}
            self.assertEqual([captions[uid] for uid in boxes], [update["caption"] for update in updates])
            self.assertEqual(self.ask("steps"), "1")
            self.assertEqual(self.ask("undo"), "0")
            self.assertTrue(all("label" not in item for item in await self.items(client) if item["uid"] in boxes))
            over = await client.call_tool("update_items", {"updates": updates + updates[:1]})
            self.assertEqual(over.content[0].text, "At most 200 updates are allowed per call.")

            # The server answers a ping while an analysis waits for the vision server.
            async with anyio.create_task_group() as group:
                answer = {}

                async def analyse():
                    answer["result"] = await client.call_tool("analyze_images", {"uids": [picture], "mode": "tags"})

                group.start_soon(analyse)
                while self.ask("chats") != "1":
                    await client.send_ping()
                self.assertEqual(self.ask("answer"), "ok")
            result = json.loads(answer["result"].content[0].text)
            self.assertEqual(result["results"], [{"uid": picture, "tags": ["Cat", "dog"]}])
            self.assertEqual(result["vision"]["model"], "qwen2-vl-7b")
            tagged = next(item for item in await self.items(client) if item["uid"] == picture)
            self.assertEqual(tagged["tags"], ["Cat", "dog"])
            self.assertEqual(self.ask("steps"), "1")

    def test_a_cancelled_analysis_sends_no_more_and_writes_nothing(self):
        asyncio.run(self.cancelled_analysis())

    async def cancelled_analysis(self):
        async with self.connect() as client:
            self.assertEqual(self.ask("edits on"), "ok")
            items = await self.items(client)
            picture = next(item["uid"] for item in items if item["type"] == "image")
            boxes = [item["uid"] for item in items if item["type"] != "image"]
            uids = [picture, boxes[0], boxes[1]]
            with anyio.move_on_after(TIMEOUT_S) as scope:
                async with anyio.create_task_group() as group:
                    group.start_soon(client.call_tool, "analyze_images", {"uids": uids})
                    while self.ask("chats") != "1":
                        await anyio.sleep(0.05)
                    self.assertEqual(self.ask("release"), "ok")
                    while self.ask("chats") != "2":
                        await anyio.sleep(0.05)
                    group.cancel_scope.cancel()
            self.assertFalse(scope.cancelled_caught)
            # Once the server has heard of it, the held answer comes too late to start the third image.
            await client.send_ping()
            self.assertEqual(self.ask("release"), "ok")
            await client.send_ping()
            self.assertEqual(self.ask("chats"), "2")
            self.assertEqual(self.ask("steps"), "0")


if __name__ == "__main__":
    unittest.main()
