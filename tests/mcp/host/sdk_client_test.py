"""The protocol's own client SDK against the MCP library, served by the test host named on the command line over
a recorded board of 600 items on the real Luau engine."""

import asyncio
import json
import subprocess
import sys
import unittest

from mcp import Client
from mcp.shared.exceptions import MCPError

HOST = sys.argv.pop(1)
# Longer than the client's default, which a tool that runs a long script outlasts.
TIMEOUT_S = 300.0


class ServedLibrary(unittest.TestCase):
    def setUp(self):
        self.host = subprocess.Popen([HOST], stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
        self.url = self.host.stdout.readline().strip()
        self.assertTrue(self.url.startswith("http://127.0.0.1:"), self.url)

    def tearDown(self):
        self.host.stdin.close()
        self.assertEqual(self.host.wait(timeout=30), 0)
        self.host.stdout.close()

    def connect(self, mode):
        return Client(self.url, mode=mode, read_timeout_seconds=TIMEOUT_S)

    def test_lists_and_reads_what_the_server_offers(self):
        asyncio.run(self.lists_and_reads("legacy", "2025-11-25"))
        asyncio.run(self.lists_and_reads("auto", "2026-07-28"))

    async def lists_and_reads(self, mode, version):
        async with self.connect(mode) as client:
            self.assertEqual(client.protocol_version, version)
            self.assertEqual(client.server_info.name, "tessary")
            self.assertEqual(client.server_info.version, "1.3.0")
            self.assertTrue(client.instructions.startswith("You are operating Tessary"))
            self.assertFalse(client.server_capabilities.tools.list_changed)

            tools = (await client.list_tools()).tools
            self.assertEqual([tool.name for tool in tools],
                             ["tessary_help", "get_board", "list_items", "capture_items", "analyze_images",
                              "update_items", "group_items", "ungroup_items", "run_script"])
            for tool in tools:
                self.assertFalse(tool.annotations.open_world_hint)
            run_script = tools[8]
            self.assertEqual(run_script.input_schema["required"], ["source"])
            self.assertTrue(run_script.annotations.destructive_hint)

            resources = (await client.list_resources()).resources
            self.assertEqual(len(resources), 8)
            self.assertEqual(str(resources[0].uri), "tessary://help/overview")
            self.assertEqual(str(resources[-1].uri), "tessary://api")
            overview = (await client.read_resource("tessary://help/overview")).contents[0]
            self.assertEqual(overview.mime_type, "text/markdown")
            self.assertTrue(overview.text.startswith("Tessary is a desktop application"))
            for uri, message in [("tessary://nothing", "Unknown resource: tessary://nothing"),
                                 ("tessary://api", "Resource is not available: tessary://api")]:
                with self.assertRaises(MCPError) as refusal:
                    await client.read_resource(uri)
                self.assertEqual(refusal.exception.error.code, -32602)
                self.assertEqual(refusal.exception.error.message, message)

            prompts = (await client.list_prompts()).prompts
            self.assertEqual([prompt.name for prompt in prompts],
                             ["caption_selected_images", "tag_selected_images", "group_images_by_content"])
            prompt = await client.get_prompt("tag_selected_images")
            self.assertEqual(prompt.description, "Tag the selected images.")
            self.assertEqual(prompt.messages[0].role, "user")
            self.assertTrue(prompt.messages[0].content.text.startswith("Tag the images currently selected"))

    def test_calls_tools(self):
        asyncio.run(self.calls_tools())

    async def calls_tools(self):
        async with self.connect("legacy") as client:
            guide = await client.call_tool("tessary_help", {"topic": "Grouping"})
            self.assertFalse(guide.is_error)
            self.assertTrue(guide.content[0].text.startswith("Goal: group items and give the group a name."))

            ran = await client.call_tool("run_script", {"source": "print('hi')\nreturn { n = #tessary.items.all() }",
                                                        "filename": "boards/a.luau", "timeoutMs": 100000})
            self.assertFalse(ran.is_error)
            answer = json.loads(ran.content[0].text)
            self.assertEqual(list(answer), ["durationMs", "logs", "value"])
            self.assertEqual(answer["value"], {"n": 600})
            self.assertEqual([(log["level"], log["message"], log["line"]) for log in answer["logs"]], [(0, "hi", 1)])

            failed = await client.call_tool("run_script", {"source": "local a = nil\n  return a.b\n"})
            self.assertTrue(failed.is_error)
            self.assertIn(" (line 2)\n> return a.b\n", failed.content[0].text)

            board = json.loads((await client.call_tool("get_board")).content[0].text)
            self.assertEqual(board["total"], 600)
            self.assertEqual(board["counts"], {"group": 60, "image": 300, "text": 240})

            unknown = await client.call_tool("capture", {"uids": ["a"]})
            self.assertTrue(unknown.is_error)
            self.assertEqual(unknown.content[0].text, "Unknown tool: capture")

    def test_pages_through_a_board(self):
        asyncio.run(self.pages_through_a_board())

    async def pages_through_a_board(self):
        async with self.connect("auto") as client:
            first = json.loads((await client.call_tool("list_items", {"limit": 1000})).content[0].text)
            self.assertEqual((first["limit"], first["matched"], len(first["items"]), first["hasMore"]),
                             (500, 600, 500, True))
            rest = json.loads((await client.call_tool("list_items", {"limit": 500, "offset": 500})).content[0].text)
            self.assertEqual((len(rest["items"]), rest["hasMore"]), (100, False))
            uids = [row["uid"] for row in first["items"] + rest["items"]]
            self.assertEqual(uids, ["b-%d" % i for i in range(600)])


if __name__ == "__main__":
    unittest.main()
