# For other scripts to source; they set $root.

# start_sample_server BUILD PORT CONFIG [OPTION...]: serves the sample products until the calling script ends, and
# writes to CONFIG the sample's configuration with the server's address. Port 0 is any free one. The options go to
# `morvana-tool serve`.
start_sample_server() {
    local build=$1 port=$2 config=$3 printed url
    exec {printed}< <(exec "$build/bin/morvana-tool" serve "$build/share/sample/server" --port "$port" \
        --config "$root/sample/config.json" "${@:4}")
    trap "kill $! 2>/dev/null || true" EXIT
    if ! read -r url <&"$printed"; then
        echo "The sample server did not start" >&2
        # Another run may hold the port; products installed from another port are downloaded again.
        ((port == 0)) || echo "If port $port is taken, choose another with MORVANA_PORT, as in MORVANA_PORT=8470 scripts/run" >&2
        exit 1
    fi
    sed -E "s|http://127\.0\.0\.1:[0-9]+/|$url|g" "$root/sample/config.json" >"$config"
}
